/*
 * Writes and reads the record header byte by byte, so the result depends neither on the machine's
 * byte order nor on alignment. Both operators leave the cursor alone; the caller steps over the
 * header.
 */
#include "model/QZHEAD.h"

#include "model/MsgBuffer.h"

namespace {

void putLittleEndian(char* out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t getLittleEndian(const char* in, int width) {
    std::uint32_t value = 0;
    // Going through unsigned char stops a byte such as 0x80 from being sign-extended and setting
    // the higher bits.
    for (int i = 0; i < width; ++i) value |= std::uint32_t(static_cast<unsigned char>(in[i])) << (8 * i);
    return value;
}

}  // namespace

int QZHEAD::operator>>(MsgBuffer& buffer) const {
    if (buffer.m_pos < 0 || buffer.m_pos > MsgBuffer::kCapacity - kSize) return -1;
    char* out = buffer.m_data + buffer.m_pos;
    putLittleEndian(out, static_cast<std::uint32_t>(length), 4);
    putLittleEndian(out + 4, static_cast<std::uint32_t>(mainCmd), 4);
    putLittleEndian(out + 8, static_cast<std::uint16_t>(subCmd), 2);
    out[10] = 0;
    out[11] = 0;
    return kSize;
}

int QZHEAD::operator<<(const MsgBuffer& buffer) {
    // Checked before any field is assigned, which keeps the header unchanged on failure. With
    // m_len 20 and m_pos 8, exactly 12 bytes remain and the read succeeds.
    if (buffer.m_pos < 0 || buffer.m_len > MsgBuffer::kCapacity || buffer.m_len - buffer.m_pos < kSize) {
        return -1;
    }
    const char* in = buffer.m_data + buffer.m_pos;
    length = static_cast<std::int32_t>(getLittleEndian(in, 4));
    mainCmd = static_cast<std::int32_t>(getLittleEndian(in + 4, 4));
    subCmd = static_cast<std::int16_t>(getLittleEndian(in + 8, 2));
    padding[0] = static_cast<std::uint8_t>(in[10]);
    padding[1] = static_cast<std::uint8_t>(in[11]);
    return kSize;
}
