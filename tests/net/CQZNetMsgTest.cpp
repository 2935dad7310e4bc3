/*
 * Tests the frame codec without a socket: a 16-byte big-endian header and an optional protobuf
 * body behind it. EncodeClientPacket computes the length and builds the frame, writeHead and
 * readHead convert the header alone, and DecodeClientPacket checks the declared length against the
 * bytes at hand before giving out the body.
 */
#include "net/CQZNetMsg.h"

#include "ted.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes a length because frames contain zero bytes, so no terminator can mark the end.
std::string hex(const char* bytes, int n) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST(CQZNetMsgTest, BodilessHeartbeatIsTheSixteenWireBytes) {
    CNetClientHead head;
    head.subCmd = 317;
    head.mainCmd = 101;
    char frame[CQZNetMsg::kMaxFrameSize];
    // Starts at an impossible value, so the 16 below must have been stored by the encoder.
    int length = -1;
    ASSERT_EQ(CQZNetMsg::EncodeClientPacket(head, frame, length, nullptr), 0);
    EXPECT_EQ(length, 16);
    EXPECT_EQ(hex(frame, length), "00000010" "0065" "013d" "00" "31" "0001" "0000" "0000");
}

TEST(CQZNetMsgTest, HeaderRoundTripsEveryField) {
    CNetClientHead head;
    // The bytes differ within each wide field, so a reversed byte order or two swapped fields
    // would show in the hex text.
    head.iMsgLen = 0x01020304;
    head.mainCmd = 0xA1B2;
    head.subCmd = 0xC3D4;
    head.reserved = 7;
    head.kind = '2';
    head.fixedOne = 1;
    head.firstBodyLen = 0x0102;
    head.pad = 0x0304;
    char wire[16];
    CQZNetMsg::writeHead(head, wire);
    EXPECT_EQ(hex(wire, 16), "01020304" "a1b2" "c3d4" "07" "32" "0001" "0102" "0304");
    const CNetClientHead back = CQZNetMsg::readHead(wire);
    EXPECT_EQ(back.iMsgLen, head.iMsgLen);
    EXPECT_EQ(back.mainCmd, head.mainCmd);
    EXPECT_EQ(back.subCmd, head.subCmd);
    EXPECT_EQ(back.reserved, head.reserved);
    EXPECT_EQ(back.kind, head.kind);
    EXPECT_EQ(back.firstBodyLen, head.firstBodyLen);
    EXPECT_EQ(back.pad, head.pad);
}

TEST(CQZNetMsgTest, EncodingRefusesMissingRequiredFieldsAndOversizedBodies) {
    char frame[CQZNetMsg::kMaxFrameSize];
    int length = -1;
    CNetClientHead head;
    Req_S_LOGIN_LOBBY incomplete;  // user_id is required
    EXPECT_EQ(CQZNetMsg::EncodeClientPacket(head, frame, length, &incomplete), CQZNetMsg::kErrorEncode);
    // A failure resets the length to 0, so a caller cannot send what an earlier call left there.
    EXPECT_EQ(length, 0);

    Req_S_OTHER_SYS_NOTIFY body;
    // With the header this would come to 1,025 bytes.
    body.set_msg(std::string(1006, 'x'));  // 1 tag byte + 2 length bytes + 1,006 = 1,009
    ASSERT_EQ(body.ByteSizeLong(), 1009u);
    EXPECT_EQ(CQZNetMsg::EncodeClientPacket(head, frame, length, &body), CQZNetMsg::kErrorEncode);
}

TEST(CQZNetMsgTest, DecodingPointsPastTheHeaderAndChecksTheDeclaredLength) {
    struct Case {
        const char* name;
        std::uint32_t declared;
        int available;
        int result;
        int bodyLen;
    };
    // The declared length counts the header: 20 leaves a 4-byte body. Below 16 it cannot hold a
    // header, and 21 with 20 bytes at hand is incomplete; both are refused.
    const Case cases[] = {
        {"bodiless", 16, 16, 0, 0},
        {"with body", 20, 20, 0, 4},
        {"below a header", 15, 20, -1, 0},
        {"beyond the bytes", 21, 20, -1, 0},
        {"shorter than a header", 16, 15, -1, 0},
    };
    for (const Case& c : cases) {
        CNetClientHead head;
        head.iMsgLen = c.declared;
        head.subCmd = 512;
        char frame[32] = {};
        CQZNetMsg::writeHead(head, frame);
        CNetClientHead decoded;
        char* body = nullptr;
        int bodyLen = -1;
        EXPECT_EQ(CQZNetMsg::DecodeClientPacket(frame, c.available, decoded, body, bodyLen), c.result) << c.name;
        // Also checked for refused frames, where the starting -1 must have become 0.
        EXPECT_EQ(bodyLen, c.bodyLen) << c.name;
        if (c.result == 0) {
            // The body is not copied: it points into the caller's frame, which must outlive its
            // use.
            EXPECT_EQ(body, frame + 16) << c.name;
            EXPECT_EQ(decoded.subCmd, 512) << c.name;
        }
    }
}

}  // namespace
