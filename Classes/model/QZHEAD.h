#pragma once

#include <cstddef>
#include <cstdint>

class MsgBuffer;

// The 12-byte header of a fixed-layout record; little-endian on the wire.
struct QZHEAD {
    std::int32_t length = 0;   // header and body in bytes; 0 until the record is encoded
    std::int32_t mainCmd = 0;  // the record's main number
    std::int16_t subCmd = 0;   // the record's sub number
    std::uint8_t padding[2] = {0, 0};

    static constexpr int kSize = 12;

    // Writes the 12 header bytes at the buffer's position (the position does not move).
    // Returns 12, or -1 when they do not fit in the buffer.
    int operator>>(MsgBuffer& buffer) const;
    // Reads the 12 header bytes at the buffer's position (the position does not move).
    // Returns 12, or -1 (header unchanged) when the buffer holds fewer than 12 bytes there.
    int operator<<(const MsgBuffer& buffer);
};

static_assert(sizeof(QZHEAD) == 12);
static_assert(offsetof(QZHEAD, length) == 0);
static_assert(offsetof(QZHEAD, mainCmd) == 4);
static_assert(offsetof(QZHEAD, subCmd) == 8);
