/*
 * Builds a contiguous wire frame from a header and an optional protobuf body, and takes a received
 * frame apart again. Encoding measures and checks the body before it writes the header, because
 * the header carries the total length. No state is kept between calls, and a decoded body points
 * into the caller's frame, so it is valid only as long as that buffer.
 */
#include "net/CQZNetMsg.h"

#include <google/protobuf/message_lite.h>

#include <cstring>

void CQZNetMsg::writeHead(const CNetClientHead& head, char* out) {
    const auto put16 = [out](int at, std::uint16_t v) {
        out[at] = static_cast<char>(v >> 8);
        out[at + 1] = static_cast<char>(v & 0xFF);
    };
    out[0] = static_cast<char>(head.iMsgLen >> 24);
    out[1] = static_cast<char>((head.iMsgLen >> 16) & 0xFF);
    out[2] = static_cast<char>((head.iMsgLen >> 8) & 0xFF);
    out[3] = static_cast<char>(head.iMsgLen & 0xFF);
    put16(4, head.mainCmd);
    put16(6, head.subCmd);
    out[8] = static_cast<char>(head.reserved);
    out[9] = head.kind;
    put16(10, head.fixedOne);
    put16(12, head.firstBodyLen);
    put16(14, head.pad);
}

CNetClientHead CQZNetMsg::readHead(const char* in) {
    // Unsigned bytes keep values from 0x80 up from widening to negative numbers where char is
    // signed, which would spoil the OR with the neighbouring bytes.
    const auto* b = reinterpret_cast<const unsigned char*>(in);
    // High byte first: 01 3D gives 256 + 61 = 317.
    const auto get16 = [b](int at) { return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]); };
    CNetClientHead head;
    head.iMsgLen = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
    head.mainCmd = get16(4);
    head.subCmd = get16(6);
    head.reserved = b[8];
    head.kind = static_cast<char>(b[9]);
    head.fixedOne = get16(10);
    head.firstBodyLen = get16(12);
    head.pad = get16(14);
    return head;
}

int CQZNetMsg::EncodeClientPacket(CNetClientHead& head, char* out, int& outLen,
                                  const google::protobuf::MessageLite* body) {
    outLen = 0;
    const std::size_t bodySize = body != nullptr ? body->ByteSizeLong() : 0;
    if (body != nullptr && !body->IsInitialized()) return kErrorEncode;
    // A body of 1008 bytes just fits (1008 + 16 = 1024) and 1009 is refused; the bound also keeps
    // the narrowing casts below lossless.
    if (bodySize + CNetClientHead::kSize > static_cast<std::size_t>(kMaxFrameSize)) return kErrorEncode;
    const int n = static_cast<int>(bodySize);
    head.iMsgLen = static_cast<std::uint16_t>(n + CNetClientHead::kSize);
    writeHead(head, out);
    if (n > 0 && !body->SerializePartialToArray(out + CNetClientHead::kSize, n)) return kErrorEncode;
    outLen = n + CNetClientHead::kSize;
    return 0;
}

int CQZNetMsg::DecodeClientPacket(const char* frame, int len, CNetClientHead& head, char*& body, int& bodyLen) {
    body = nullptr;
    bodyLen = 0;
    if (frame == nullptr || len < CNetClientHead::kSize) return -1;
    head = readHead(frame);
    const long long declared = head.iMsgLen;
    // Bytes after the declared length are ignored: with len 40 and a declared 36, the body is 20
    // bytes.
    if (declared < CNetClientHead::kSize || declared > len) return -1;
    body = const_cast<char*>(frame) + CNetClientHead::kSize;
    bodyLen = static_cast<int>(declared) - CNetClientHead::kSize;
    return 0;
}
