#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <google/protobuf/message_lite.h>

namespace testsupport {

// One frame the client sent, cut by its 16-byte header.
struct ReceivedFrame {
    std::size_t connection = 0;  // index in accept order
    std::uint16_t main = 0;
    std::uint16_t sub = 0;
    char kind = 0;
    std::uint16_t firstBodyLength = 0;
    std::string header;  // the 16 header bytes as received
    std::string body;    // every byte after the header

    bool isTwoBody() const { return firstBodyLength > 0 && firstBodyLength <= body.size(); }
    std::string firstBody() const { return isTwoBody() ? body.substr(0, firstBodyLength) : body; }
    std::string secondBody() const { return isTwoBody() ? body.substr(firstBodyLength) : std::string(); }

    // The first body as a schema message; nullopt when it does not parse.
    template <class Message>
    std::optional<Message> message() const {
        Message parsed;
        if (!parsed.ParseFromString(firstBody())) return std::nullopt;
        return parsed;
    }
};

// A game server on 127.0.0.1 (ephemeral port) for tests. It records every frame the client sends, answers
// from a script, and can shape, cut and refuse the stream. Its threads are joined on destruction.
class FakeGameServer {
public:
    using Reply = std::function<std::vector<std::string>(const ReceivedFrame&)>;
    static constexpr std::size_t kHeaderSize = 16;
    // A header announcing less than a header or more than this is malformed; the connection is reset.
    static constexpr std::size_t kMaxFrameSize = 64 * 1024;

    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    std::uint16_t port() const { return port_; }

    // Frame bytes as the server sends them (header big-endian, then the body or bodies).
    static std::string frame(std::uint16_t sub, std::uint16_t main, std::string_view body = {}, char kind = '1');
    static std::string messageFrame(std::uint16_t sub, std::uint16_t main,
                                    const google::protobuf::MessageLite& message) {
        return frame(sub, main, message.SerializeAsString());
    }
    static std::string twoBodyFrame(std::uint16_t sub, std::uint16_t main, std::string_view first,
                                    std::string_view second);

    // On every frame with `sub`, send these frames (or what `reply` returns) on the same connection.
    void onSub(std::uint16_t sub, std::vector<std::string> frames);
    void onSub(std::uint16_t sub, Reply reply);

    // Every later write is cut into pieces of `chunk` bytes (0: one piece), each sent after `delay`.
    void setWriteShaping(std::size_t chunk, std::chrono::milliseconds delay);

    // Raw bytes to the newest open connection, or to one by index. False when it is not open.
    bool send(std::string_view bytes);
    bool send(std::size_t connection, std::string_view bytes);

    void closeConnection(std::size_t connection);  // orderly shutdown
    void resetConnection(std::size_t connection);  // abrupt: the client sees a reset
    void closeAll();
    // While refusing, nothing listens on the port, so connects fail; afterwards it listens again.
    void refuseConnections(bool refuse);
    // While dropping, new connections are accepted and closed at once.
    void dropNewConnections(bool drop);

    std::vector<ReceivedFrame> frames() const;
    std::vector<ReceivedFrame> framesWithSub(std::uint16_t sub) const;
    std::size_t connectionCount() const;  // accepted so far, dropped ones included
    std::size_t openConnectionCount() const;
    std::size_t malformedCount() const;

    bool waitForBytes(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool waitForFrames(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool waitForSub(std::uint16_t sub, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool waitForConnections(std::size_t count,
                            std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool waitForOpenConnections(std::size_t count,
                                std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

private:
    struct Connection;

    void listen();
    void acceptLoop();
    void readLoop(Connection& connection);
    void cutFrames(Connection& connection, std::string& buffer);
    bool write(Connection& connection, std::string_view bytes);
    Connection* connectionAt(std::size_t index) const;
    template <class Predicate>
    bool waitUntil(std::chrono::milliseconds timeout, Predicate predicate) const;

    std::uint16_t port_ = 0;
    int listenFd_ = -1;
    int wakeFd_ = -1;  // eventfd: wakes the accept loop

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<ReceivedFrame> frames_;
    std::map<std::uint16_t, Reply> script_;
    std::size_t malformed_ = 0;
    std::size_t receivedBytes_ = 0;
    std::size_t chunk_ = 0;
    std::chrono::milliseconds delay_{0};
    bool refuse_ = false;
    bool listening_ = false;
    bool drop_ = false;
    bool stopping_ = false;
    std::thread acceptThread_;
};

}  // namespace testsupport
