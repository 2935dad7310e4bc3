/*
 * Tests the scripted game server over real loopback sockets. A raw client writes bytes, the server
 * cuts them into frames and records them, and the tests compare the records, the scripted replies
 * and the way a connection ends. The server works alongside the test, so a wait for bytes, frames
 * or connections comes before its records are read. Each test makes its own server and connects to
 * the port that server reports.
 */
#include "support/FakeGameServer.h"
#include "support/ProcessState.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "ted.pb.h"

using namespace std::chrono_literals;
using testsupport::FakeGameServer;

namespace {

// A bare loopback client that speaks raw bytes.
class RawClient {
public:
    // A failed connect is kept as an error number instead of failing the test, because one test
    // expects the refusal.
    explicit RawClient(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) error_ = errno;
    }
    ~RawClient() { ::close(fd_); }

    int connectError() const { return error_; }
    void send(const std::string& bytes) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; without it SIGPIPE
        // could end the whole test process.
        ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    // Reads until `count` bytes arrived, the stream ended or nothing came for two seconds.
    std::string receive(std::size_t count) {
        std::string out;
        char chunk[512];
        while (out.size() < count) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) break;
            // Never asks for more than is still missing, so bytes beyond the count stay in the
            // socket for the next call.
            ssize_t got = ::recv(fd_, chunk, std::min(sizeof chunk, count - out.size()), 0);
            if (got <= 0) break;
            out.append(chunk, static_cast<std::size_t>(got));
        }
        return out;
    }
    // 0 for an orderly end of the stream, the error number for a reset, -1 when data or nothing came.
    int endOfStream() {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return -1;
        char byte;
        ssize_t got = ::recv(fd_, &byte, 1, 0);
        // recv() gives 0 when the peer closed in order and a negative value on an error such as
        // ECONNRESET. A byte that did arrive means the stream has not ended, hence -1.
        return got == 0 ? 0 : got < 0 ? errno : -1;
    }
    void close() {
        ::close(fd_);
        // Forgets the number, so the destructor cannot close a descriptor that was meanwhile given
        // to something else.
        fd_ = -1;
    }

private:
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace

TEST(FakeGameServer, BuildsTheSixteenByteBigEndianHeader) {
    const std::string one = FakeGameServer::frame(0x0102, 0x0304, "abc");
    // The length counts header and body: 0x13 is 19, 16 plus 3. The main number follows, then the
    // sub number, the reverse of the argument order. The literal is split before "1" because the
    // hex escape would otherwise swallow that digit, and the explicit 19 keeps the zero bytes in
    // the string.
    EXPECT_EQ(one, std::string("\x00\x00\x00\x13\x03\x04\x01\x02\x00" "1\x00\x01\x00\x00\x00\x00" "abc", 19));
    const std::string two = FakeGameServer::twoBodyFrame(27, 107, "ab", "cde");
    // 0x15 is 21: 16 plus bodies of 2 and 3 bytes. 0x6b is 107 and 0x1b is 27; the 2 after the
    // second 0x00 0x01 pair's place is the length of the first body.
    EXPECT_EQ(two.substr(0, 16), std::string("\x00\x00\x00\x15\x00\x6b\x00\x1b\x00" "2\x00\x01\x00\x02\x00\x00", 16));
}

class FakeGameServerCuts : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override { testsupport::resetProcessState(); }
};

TEST_P(FakeGameServerCuts, FrameWrittenInTwoPiecesIsRecordedWhole) {
    FakeGameServer server;
    RawClient client(server.port());
    // The first frame is 26 bytes, 16 of header and 10 of body, so every cut point falls within it
    // or at the end of its header. The second has no body and shows that reading goes on at the
    // right byte.
    const std::string bytes = FakeGameServer::frame(505, 103, "body-bytes") + FakeGameServer::frame(317, 101);
    client.send(bytes.substr(0, GetParam()));
    // Makes sure the server has read the first piece by itself. Sent back to back, the two pieces
    // could arrive in one read and the cut would go untested.
    ASSERT_TRUE(server.waitForBytes(GetParam()));
    ASSERT_EQ(server.frames().size(), 0u);
    client.send(bytes.substr(GetParam()));
    ASSERT_TRUE(server.waitForFrames(2));
    const auto frames = server.frames();
    EXPECT_EQ(frames[0].sub, 505);
    EXPECT_EQ(frames[0].main, 103);
    EXPECT_EQ(frames[0].kind, '1');
    EXPECT_EQ(frames[0].body, "body-bytes");
    EXPECT_EQ(frames[0].header, bytes.substr(0, 16));
    EXPECT_EQ(frames[1].sub, 317);
    EXPECT_TRUE(frames[1].body.empty());
}

// Inside the length, inside the header, at its end, inside the body.
INSTANTIATE_TEST_SUITE_P(CutPoints, FakeGameServerCuts, ::testing::Values(2, 9, 16, 20),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // Test names may hold only letters, digits and underscores; a cut at
                             // 9 becomes after_9_bytes.
                             return "after_" + std::to_string(info.param) + "_bytes";
                         });

TEST(FakeGameServer, SplitsATwoBodyFrameByItsFirstLength) {
    FakeGameServer server;
    RawClient client(server.port());
    client.send(FakeGameServer::twoBodyFrame(27, 107, "first", "second"));
    ASSERT_TRUE(server.waitForFrames(1));
    const auto frame = server.frames().at(0);
    EXPECT_EQ(frame.kind, '2');
    EXPECT_EQ(frame.firstBodyLength, 5);
    EXPECT_EQ(frame.firstBody(), "first");
    EXPECT_EQ(frame.secondBody(), "second");
}

TEST(FakeGameServer, DecodesBodiesWithTheSchema) {
    FakeGameServer server;
    RawClient client(server.port());
    Req_S_PDK_POPCARDINFO play;
    play.set_room_id(ROOM_JUNIOR);
    play.set_table_id(4);
    play.set_round(2);
    play.set_view_id(1);
    play.set_cardnum(2);
    play.add_cbcarddata(0x13);
    play.add_cbcarddata(0x23);
    client.send(FakeGameServer::messageFrame(505, 103, play));
    // Both bytes have the continuation bit set, so the varint never ends and no message can be
    // parsed. The frame is still recorded; only message() comes back empty.
    client.send(FakeGameServer::frame(505, 103, "\xff\xff"));
    ASSERT_TRUE(server.waitForFrames(2));
    const auto decoded = server.frames()[0].message<Req_S_PDK_POPCARDINFO>();
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->table_id(), 4u);
    EXPECT_EQ(decoded->cbcarddata_size(), 2);
    EXPECT_FALSE(server.frames()[1].message<Req_S_PDK_POPCARDINFO>().has_value());
}

TEST(FakeGameServer, ScriptedRepliesArriveWholeThroughShapedWrites) {
    FakeGameServer server;
    const std::string answer = FakeGameServer::frame(102, 100, "login-answer");
    const std::string push = FakeGameServer::frame(29, 101, "counts");
    server.onSub(102, {answer, push});
    server.setWriteShaping(3, 1ms);
    RawClient client(server.port());
    // Nothing is scripted for 317. If it were answered, the bytes received below would not start
    // with the login answer.
    client.send(FakeGameServer::frame(317, 101));
    client.send(FakeGameServer::frame(102, 100, "login"));
    EXPECT_EQ(client.receive(answer.size() + push.size()), answer + push);
    EXPECT_EQ(server.framesWithSub(102).size(), 1u);
}

TEST(FakeGameServer, MalformedLengthResetsTheConnection) {
    FakeGameServer server;
    RawClient client(server.port());
    // A length of 5 is smaller than the 16-byte header it must include. The padding completes the
    // header, so the server is not merely waiting for more bytes.
    client.send(std::string("\x00\x00\x00\x05", 4) + std::string(12, '\0'));
    EXPECT_EQ(client.endOfStream(), ECONNRESET);
    EXPECT_EQ(server.malformedCount(), 1u);
    EXPECT_TRUE(server.frames().empty());
}

TEST(FakeGameServer, RefusesWhileAskedAndListensAgainOnTheSamePort) {
    FakeGameServer server;
    server.refuseConnections(true);
    EXPECT_EQ(RawClient(server.port()).connectError(), ECONNREFUSED);
    server.refuseConnections(false);
    RawClient client(server.port());
    EXPECT_EQ(client.connectError(), 0);
    EXPECT_TRUE(server.waitForConnections(1));
}

TEST(FakeGameServer, DropsNewConnectionsAndClosesOrResetsOpenOnes) {
    FakeGameServer server;
    server.dropNewConnections(true);
    RawClient dropped(server.port());
    EXPECT_EQ(dropped.endOfStream(), 0);
    server.dropNewConnections(false);

    RawClient closed(server.port());
    RawClient reset(server.port());
    // The dropped connection counts too: it has index 0, which makes the next two 1 and 2 and
    // brings the total to three with two open.
    ASSERT_TRUE(server.waitForConnections(3));
    EXPECT_EQ(server.openConnectionCount(), 2u);
    server.closeConnection(1);
    server.resetConnection(2);
    EXPECT_EQ(closed.endOfStream(), 0);
    EXPECT_EQ(reset.endOfStream(), ECONNRESET);
    EXPECT_TRUE(server.waitForOpenConnections(0));
    // With no connection open there is nobody to send to, and send() says so.
    EXPECT_FALSE(server.send("late"));
}

TEST(FakeGameServer, NoticesTheClientClosing) {
    FakeGameServer server;
    RawClient client(server.port());
    ASSERT_TRUE(server.waitForOpenConnections(1));
    EXPECT_TRUE(server.send("hello"));
    EXPECT_EQ(client.receive(5), "hello");
    client.close();
    EXPECT_TRUE(server.waitForOpenConnections(0));
}
