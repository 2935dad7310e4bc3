#pragma once

#include "net/CNetClientHead.h"

namespace google::protobuf {
class MessageLite;
}

// Frame codec: header byte order, encoding of a one-body frame and decoding of a received one.
class CQZNetMsg {
public:
    static constexpr int kMaxFrameSize = 1024;  // largest frame the client sends
    static constexpr int kErrorEncode = -12;

    // The 16 wire bytes of a host-order header (multi-byte fields big-endian), and back.
    static void writeHead(const CNetClientHead& head, char* out);
    static CNetClientHead readHead(const char* in);

    // Writes header and body into `out` (kMaxFrameSize bytes) and sets head.iMsgLen and outLen.
    // `body` may be null (a bodiless frame). Returns 0, or kErrorEncode when the body lacks a
    // required field or the frame would exceed kMaxFrameSize; nothing usable is written then.
    static int EncodeClientPacket(CNetClientHead& head, char* out, int& outLen,
                                  const google::protobuf::MessageLite* body);

    // Reads the header of `frame` (len bytes) into host order; `body` points 16 bytes in and
    // bodyLen = iMsgLen - 16. Returns -1 when the frame is shorter than a header or declares a
    // length below the header or beyond `len`, else 0.
    static int DecodeClientPacket(const char* frame, int len, CNetClientHead& head, char*& body, int& bodyLen);
};
