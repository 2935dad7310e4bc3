/*
 * Checks that a MsgBuffer copy stands on its own, that its constructor keeps the length within 0
 * and the capacity, and that the two static socket-buffer helpers work on whole requests: either
 * all the bytes are appended or removed, or nothing changes and the result is 0.
 */
#include "model/MsgBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(MsgBufferTest, CopyPointsItsBodyIntoItsOwnBytes) {
    std::vector<char> frame(40, 'b');
    std::memset(frame.data(), 'h', 16);
    auto original = std::make_unique<MsgBuffer>(frame.data(), 40);
    original->m_body = original->m_data + 16;
    original->m_bodyLen = 24;
    original->m_type = 505;

    // m_body points into the buffer's own m_data, so copying has to keep the offset of 16 and not
    // the address. The original is destroyed below, so a pointer carried over as it was would
    // dangle.
    MsgBuffer copy(*original);
    MsgBuffer assigned;
    assigned = *original;
    original.reset();

    for (const MsgBuffer* buffer : {&copy, &assigned}) {
        EXPECT_EQ(buffer->m_body, buffer->m_data + 16);
        EXPECT_EQ(std::string(buffer->m_body, buffer->m_bodyLen), std::string(24, 'b'));
        EXPECT_EQ(buffer->m_type, 505);
        EXPECT_EQ(buffer->m_len, 40);
    }
}

TEST(MsgBufferTest, ConstructionIsBoundedByTheCapacity) {
    const std::vector<char> big(MsgBuffer::kCapacity + 100, 'x');
    const MsgBuffer full(big.data(), static_cast<int>(big.size()));
    EXPECT_EQ(full.m_len, MsgBuffer::kCapacity);
    EXPECT_EQ(full.m_pos, 0);
    EXPECT_EQ(full.m_body, nullptr);
    EXPECT_EQ(MsgBuffer(big.data(), -5).m_len, 0);
}

TEST(MsgBufferTest, AppendOnlyWhenTheBytesFit) {
    std::vector<char> buf(MsgBuffer::kCapacity, 0);
    const std::string chunk(100, 'c');
    struct Case {
        int held;
        int n;
        int result;
    };
    // All cases share one buffer. With 99 bytes free, 100 bytes are refused outright instead of
    // being cut to fit, and a held count outside the range gives 0.
    const Case cases[] = {
        {0, 100, 100},
        {MsgBuffer::kCapacity - 100, 100, 100},
        {MsgBuffer::kCapacity - 99, 100, 0},
        {MsgBuffer::kCapacity, 1, 0},
        {-1, 10, 0},
        {MsgBuffer::kCapacity + 1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MsgBuffer::appendSocketbuf(buf.data(), c.held, chunk.data(), c.n), c.result)
            << c.held << " + " << c.n;
    }
    EXPECT_EQ(buf[MsgBuffer::kCapacity - 100], 'c');
    EXPECT_EQ(buf[MsgBuffer::kCapacity - 101], 0);
}

TEST(MsgBufferTest, RemoveMovesTheRestForwardAndClearsBehindIt) {
    char buf[MsgBuffer::kCapacity] = {};
    std::memcpy(buf, "0123456789", 10);
    EXPECT_EQ(MsgBuffer::removeSocketbuf(buf, 10, 4), 4);
    // The length is passed explicitly because the text contains zero bytes: six bytes moved
    // forward, four cleared behind them.
    EXPECT_EQ(std::string(buf, 10), std::string("456789\0\0\0\0", 10));

    // Seven bytes are asked for but six are held, so nothing moves.
    EXPECT_EQ(MsgBuffer::removeSocketbuf(buf, 6, 7), 0);
    EXPECT_EQ(std::string(buf, 6), "456789");
    EXPECT_EQ(MsgBuffer::removeSocketbuf(buf, 6, 6), 6);
    EXPECT_EQ(std::string(buf, 6), std::string(6, '\0'));
}

}  // namespace
