#pragma once

#include <cstdint>

// The 16-byte header in front of every frame. Fields are kept in host order; CQZNetMsg swaps
// them to network (big-endian) order for the wire.
struct CNetClientHead {
    static constexpr int kSize = 16;
    static constexpr char kKindOrdinary = '1';
    static constexpr char kKindSpecial = '2';  // profile edit and every two-body frame

    std::uint32_t iMsgLen = 0;       // whole frame, header included
    std::uint16_t mainCmd = 0;       // E_QZ_CMD; receivers do not look at it
    std::uint16_t subCmd = 0;        // the message id every receiver switches on
    std::uint8_t reserved = 0;
    char kind = kKindOrdinary;
    std::uint16_t fixedOne = 1;
    std::uint16_t firstBodyLen = 0;  // first body of a two-body frame, else 0
    std::uint16_t pad = 0;
};

static_assert(sizeof(CNetClientHead) == CNetClientHead::kSize, "the header is 16 bytes on the wire");
