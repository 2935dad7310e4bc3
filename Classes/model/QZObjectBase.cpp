/*
 * Frames a record as header plus body and moves both through a MsgBuffer. The two operators handle
 * the header and cursor and leave the body to the virtual Encode and Decode, for which the static
 * codecs do the bounds checks and the copy.
 */
#include "model/QZObjectBase.h"

#include "model/MsgBuffer.h"

#include <cstring>

QZObjectBase::QZObjectBase(int mainCmd, int subCmd) {
    m_head.mainCmd = mainCmd;
    m_head.subCmd = static_cast<std::int16_t>(subCmd);
}

int QZObjectBase::encodeBody(MsgBuffer& buffer, const void* body, int size) {
    if (size < 0 || buffer.m_pos < 0 || buffer.m_pos > MsgBuffer::kCapacity - size) return -1;
    char* out = buffer.m_data + buffer.m_pos;
    if (size > 0) std::memcpy(out, body, static_cast<std::size_t>(size));
    buffer.m_pos += size;
    return 0;
}

int QZObjectBase::decodeBody(MsgBuffer& buffer, void* body, int size) {
    if (size < 0 || buffer.m_pos < 0 || buffer.m_len > MsgBuffer::kCapacity ||
        buffer.m_len - buffer.m_pos < size) {
        return -1;
    }
    if (size > 0) std::memcpy(body, buffer.m_data + buffer.m_pos, static_cast<std::size_t>(size));
    buffer.m_pos += size;
    return 0;
}

int QZObjectBase::operator>>(MsgBuffer& buffer) {
    buffer.m_pos = 0;
    if ((m_head >> buffer) < 0) return -1;
    // The total is known only once Encode has moved the cursor, so the header goes out first and
    // its length bytes are overwritten below.
    buffer.m_pos = QZHEAD::kSize;
    if (Encode(buffer) != 0) return -1;
    buffer.m_len = buffer.m_pos;
    m_head.length = buffer.m_pos;
    const auto total = static_cast<std::uint32_t>(buffer.m_pos);
    for (int i = 0; i < 4; ++i) buffer.m_data[i] = static_cast<char>((total >> (8 * i)) & 0xFF);
    return 0;
}

int QZObjectBase::operator<<(MsgBuffer& buffer) {
    buffer.m_pos = 0;
    QZHEAD head;
    if ((head << buffer) < 0) return -1;
    // Taken over before the body is decoded, so a failing body still leaves the new header in the
    // record.
    m_head = head;
    buffer.m_pos = QZHEAD::kSize;
    if (Decode(buffer) != 0) return -1;
    return buffer.m_pos == buffer.m_len ? 0 : -1;
}
