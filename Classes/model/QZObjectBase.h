#pragma once

#include "model/QZHEAD.h"

class MsgBuffer;

// Root of the fixed-layout records: a 12-byte header followed by a body of fixed size whose
// byte image is copied between the record and a MsgBuffer.
class QZObjectBase {
public:
    QZObjectBase() = default;
    virtual ~QZObjectBase() = default;
    QZObjectBase(const QZObjectBase&) = default;
    QZObjectBase& operator=(const QZObjectBase&) = default;

    // Copies the body from the buffer's position and advances it. 0, or -1 (body unchanged)
    // when the buffer holds fewer bytes there than the body has.
    virtual int Decode(MsgBuffer& buffer) = 0;
    // Writes the body at the buffer's position and advances it. 0, or -1 (nothing written)
    // when the body would run past the end of the buffer.
    virtual int Encode(MsgBuffer& buffer) = 0;
    // Bytes of the body's image.
    virtual int bodySize() const = 0;

    // Encodes the whole record from the start of the buffer: header, body, then the total
    // length into the header and the buffer's first 4 bytes; the buffer's length becomes the
    // total. 0, or -1 when the body does not fit.
    int operator>>(MsgBuffer& buffer);
    // Decodes a buffer that holds exactly this record. 0, or -1 for a buffer shorter than a
    // header (the record stays as it was), a short body, or bytes left after the body.
    int operator<<(MsgBuffer& buffer);

    QZHEAD m_head;

protected:
    QZObjectBase(int mainCmd, int subCmd);

    // The body codec shared by every record: `size` bytes at `body`.
    static int encodeBody(MsgBuffer& buffer, const void* body, int size);
    static int decodeBody(MsgBuffer& buffer, void* body, int size);
};
