#pragma once

// One received frame (16-byte header and body), copied by value; also the byte buffer that the
// fixed-layout records encode into and decode from.
class MsgBuffer {
public:
    static constexpr int kCapacity = 8192;

    // Every byte zero.
    MsgBuffer();
    // Copies the first n bytes of data (n is bounded to 0..kCapacity); m_len = that count, m_pos = 0.
    MsgBuffer(const char* data, int n);
    // Copies keep m_body pointing into their own bytes.
    MsgBuffer(const MsgBuffer& other);
    MsgBuffer& operator=(const MsgBuffer& other);

    // Copies n bytes behind the `held` bytes of an 8,192-byte buffer when they fit
    // (kCapacity - held >= n). Returns n when copied, 0 otherwise.
    static int appendSocketbuf(char* buf, int held, const char* src, int n);
    // Drops the first n of the `held` bytes: moves the rest to the start and zeroes the bytes
    // behind it up to `held`. Returns n, or 0 (nothing changed) when n > held or n < 0.
    static int removeSocketbuf(char* buf, int held, int n);

    char m_data[kCapacity];
    int m_len;      // valid bytes in m_data
    int m_pos;      // read and write cursor of the record coding
    int m_type;     // sub command of the frame, set before delivery
    char* m_body;   // the body inside m_data, or null
    int m_bodyLen;  // bytes of the body

private:
    void copyFrom(const MsgBuffer& other);
};
