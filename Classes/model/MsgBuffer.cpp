/*
 * Stores one frame or record in a fixed array and adds and removes bytes in plain socket buffers.
 * Copying goes through copyFrom, which sets the six members and moves the body pointer over to the
 * copy's own array.
 */
#include "model/MsgBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

MsgBuffer::MsgBuffer() : m_data{}, m_len(0), m_pos(0), m_type(0), m_body(nullptr), m_bodyLen(0) {}

MsgBuffer::MsgBuffer(const char* data, int n) : MsgBuffer() {
    const int count = std::clamp(n, 0, kCapacity);
    if (data != nullptr && count > 0) std::memcpy(m_data, data, static_cast<std::size_t>(count));
    m_len = data != nullptr ? count : 0;
}

MsgBuffer::MsgBuffer(const MsgBuffer& other) { copyFrom(other); }

MsgBuffer& MsgBuffer::operator=(const MsgBuffer& other) {
    if (this != &other) copyFrom(other);
    return *this;
}

void MsgBuffer::copyFrom(const MsgBuffer& other) {
    std::memcpy(m_data, other.m_data, sizeof m_data);
    m_len = other.m_len;
    m_pos = other.m_pos;
    m_type = other.m_type;
    m_bodyLen = other.m_bodyLen;
    // m_body points into the source's own bytes: point the copy's into its bytes.
    const auto begin = reinterpret_cast<std::uintptr_t>(other.m_data);
    // An offset carries over: a body at byte 16 of the source ends up at byte 16 of the copy. The
    // upper bound is inclusive because an empty body may start right behind the last byte.
    const auto body = reinterpret_cast<std::uintptr_t>(other.m_body);
    if (other.m_body != nullptr && body >= begin && body <= begin + kCapacity) {
        m_body = m_data + (body - begin);
    } else {
        m_body = other.m_body;
    }
}

int MsgBuffer::appendSocketbuf(char* buf, int held, const char* src, int n) {
    if (buf == nullptr || src == nullptr || held < 0 || held > kCapacity || n <= 0) return 0;
    // Subtracting keeps the test free of integer overflow for a huge n; held was bounded just
    // above.
    if (kCapacity - held < n) return 0;
    std::memcpy(buf + held, src, static_cast<std::size_t>(n));
    return n;
}

int MsgBuffer::removeSocketbuf(char* buf, int held, int n) {
    if (buf == nullptr || n < 0 || held > kCapacity || n > held) return 0;
    const int rest = held - n;
    // The two ranges may overlap, so memcpy would not do. With held 10 and n 4, six bytes move and
    // bytes 6 to 9 become zero.
    std::memmove(buf, buf + n, static_cast<std::size_t>(rest));
    std::memset(buf + rest, 0, static_cast<std::size_t>(n));
    return n;
}
