/*
 * Runs a game server on the loopback interface that records the frames a client sends and plays
 * back scripted replies. One thread accepts connections, and each connection it keeps has a reader
 * thread that cuts the byte stream into frames, stores them and writes the reply scripted for
 * their sub number. Tests read the records, send frames of their own or wait until a condition
 * holds. mutex_ guards the shared records and settings, and each connection's writeMutex guards
 * its descriptor; the two are never held together. Changes to the records are announced on
 * changed_, which wakes the waiting tests.
 */
#include "support/FakeGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace testsupport {

namespace {

// High byte first: 413 is 0x019D and goes out as 01 9D.
void putU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value & 0xff));
}

void putU32(std::string& out, std::uint32_t value) {
    putU16(out, static_cast<std::uint16_t>(value >> 16));
    putU16(out, static_cast<std::uint16_t>(value & 0xffff));
}

std::uint16_t getU16(const std::string& in, std::size_t at) {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(in[at]) << 8) |
                                      static_cast<unsigned char>(in[at + 1]));
}

std::uint32_t getU32(const std::string& in, std::size_t at) {
    return (static_cast<std::uint32_t>(getU16(in, at)) << 16) | getU16(in, at + 2);
}

std::string header(std::size_t bodySize, std::uint16_t main, std::uint16_t sub, char kind,
                   std::uint16_t firstLength) {
    std::string out;
    // The length counts the header as well. The fields fill 16 bytes, with main at 4, sub at 6,
    // kind at 9 and the first body's length at 12, where cutFrames() reads them back.
    putU32(out, static_cast<std::uint32_t>(FakeGameServer::kHeaderSize + bodySize));
    putU16(out, main);
    putU16(out, sub);
    out.push_back('\0');
    out.push_back(kind);
    putU16(out, 1);
    putU16(out, firstLength);
    putU16(out, 0);
    return out;
}

}  // namespace

// Kept on the heap and not removed before the server ends, so reader threads and callers can hold
// plain pointers to it and an index stays valid after the connection closes.
struct FakeGameServer::Connection {
    std::size_t index = 0;
    std::mutex writeMutex;
    int fd = -1;  // closed by its reader thread, under writeMutex
    bool resetRequested = false;
    std::atomic<bool> open{true};
    std::thread reader;
};

FakeGameServer::FakeGameServer() {
    wakeFd_ = eventfd(0, EFD_CLOEXEC);
    if (wakeFd_ < 0) throw std::runtime_error("FakeGameServer: eventfd failed");
    // Listening starts on the caller's thread, so the port is known and a client can connect as
    // soon as the constructor returns.
    listen();
    if (listenFd_ < 0) throw std::runtime_error("FakeGameServer: cannot listen on loopback");
    listening_ = true;
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

FakeGameServer::~FakeGameServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    std::uint64_t one = 1;
    (void)!::write(wakeFd_, &one, sizeof one);
    // The accept thread ends first; after that no connection can be added, and the list can be
    // walked without the lock.
    acceptThread_.join();
    for (auto& connection : connections_) {
        {
            std::lock_guard lock(connection->writeMutex);
            if (connection->fd >= 0) ::shutdown(connection->fd, SHUT_RDWR);
        }
        if (connection->reader.joinable()) connection->reader.join();
    }
    if (listenFd_ >= 0) ::close(listenFd_);
    ::close(wakeFd_);
}

std::string FakeGameServer::frame(std::uint16_t sub, std::uint16_t main, std::string_view body, char kind) {
    return header(body.size(), main, sub, kind, 0) + std::string(body);
}

std::string FakeGameServer::twoBodyFrame(std::uint16_t sub, std::uint16_t main, std::string_view first,
                                         std::string_view second) {
    // The first length tells where the second body starts: "abc" and "de" make a body of 5 bytes
    // with a first length of 3.
    return header(first.size() + second.size(), main, sub, '2', static_cast<std::uint16_t>(first.size())) +
           std::string(first) + std::string(second);
}

void FakeGameServer::listen() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // port_ takes the bound port below, so listening again after a refusal comes back on the same
    // one.
    address.sin_port = htons(port_);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return;
    }
    port_ = ntohs(address.sin_port);
    listenFd_ = fd;
}

void FakeGameServer::acceptLoop() {
    for (;;) {
        // The flags are read again on each pass, and a write to wakeFd_ forces a pass. Apart from
        // the constructor and destructor, this thread alone opens and closes listenFd_.
        bool wantListening;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            wantListening = !refuse_;
        }
        if (wantListening && listenFd_ < 0) {
            listen();
        } else if (!wantListening && listenFd_ >= 0) {
            ::close(listenFd_);
            listenFd_ = -1;
        }
        {
            std::lock_guard lock(mutex_);
            listening_ = listenFd_ >= 0;
        }
        changed_.notify_all();

        pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {listenFd_, POLLIN, 0}};
        if (::poll(fds, listenFd_ >= 0 ? 2 : 1, -1) < 0) continue;
        if (fds[0].revents & POLLIN) {
            std::uint64_t count;
            (void)!::read(wakeFd_, &count, sizeof count);
            continue;
        }
        if (listenFd_ < 0 || !(fds[1].revents & POLLIN)) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;

        // Held to the end of the pass. A new reader takes this lock before it cuts frames, so by
        // then its connection is in the list and can be found by index.
        std::lock_guard lock(mutex_);
        auto connection = std::make_unique<Connection>();
        connection->index = connections_.size();
        if (drop_) {
            ::close(fd);
            // Still added to the list, so it counts in connectionCount() but not among the open
            // ones.
            connection->open = false;
        } else {
            connection->fd = fd;
            Connection* raw = connection.get();
            connection->reader = std::thread([this, raw] { readLoop(*raw); });
        }
        connections_.push_back(std::move(connection));
        changed_.notify_all();
    }
}

void FakeGameServer::readLoop(Connection& connection) {
    std::string buffer;
    char chunk[4096];
    for (;;) {
        ssize_t got = ::recv(connection.fd, chunk, sizeof chunk, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        buffer.append(chunk, static_cast<std::size_t>(got));
        {
            std::lock_guard lock(mutex_);
            receivedBytes_ += static_cast<std::size_t>(got);
        }
        changed_.notify_all();
        cutFrames(connection, buffer);
    }
    {
        // Closing under the write lock keeps a writer from sending on a number the system may
        // already have given to another socket.
        std::lock_guard lock(connection.writeMutex);
        if (connection.resetRequested) {
            // Lingering for zero seconds makes close() send a reset instead of an orderly end.
            linger abrupt{1, 0};
            ::setsockopt(connection.fd, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        }
        ::close(connection.fd);
        connection.fd = -1;
    }
    {
        std::lock_guard lock(mutex_);
        connection.open = false;
    }
    changed_.notify_all();
}

void FakeGameServer::cutFrames(Connection& connection, std::string& buffer) {
    while (buffer.size() >= kHeaderSize) {
        const std::size_t total = getU32(buffer, 0);
        // A length below the header would make the body size wrap around, and a length of 0 would
        // remove nothing and loop forever. No later frame start can be found after a bad length,
        // so the connection is reset.
        if (total < kHeaderSize || total > kMaxFrameSize) {
            {
                std::lock_guard lock(mutex_);
                ++malformed_;
            }
            changed_.notify_all();
            buffer.clear();
            resetConnection(connection.index);
            return;
        }
        if (buffer.size() < total) return;
        ReceivedFrame received;
        received.connection = connection.index;
        received.main = getU16(buffer, 4);
        received.sub = getU16(buffer, 6);
        received.kind = buffer[9];
        received.firstBodyLength = getU16(buffer, 12);
        received.header = buffer.substr(0, kHeaderSize);
        received.body = buffer.substr(kHeaderSize, total - kHeaderSize);
        buffer.erase(0, total);

        Reply reply;
        {
            std::lock_guard lock(mutex_);
            frames_.push_back(received);
            // The reply is copied out and called without the lock, since it may call back into the
            // server and its write may sleep. The frame is stored first, so once a reply arrives
            // the frame behind it is already on record.
            if (auto found = script_.find(received.sub); found != script_.end()) reply = found->second;
        }
        changed_.notify_all();
        if (reply)
            for (const std::string& bytes : reply(received)) write(connection, bytes);
    }
}

bool FakeGameServer::write(Connection& connection, std::string_view bytes) {
    std::size_t chunk;
    std::chrono::milliseconds delay;
    {
        std::lock_guard lock(mutex_);
        // A chunk of 0 sends everything at once; with 4, ten bytes go out as 4, 4 and 2.
        chunk = chunk_ == 0 ? bytes.size() : chunk_;
        delay = delay_;
    }
    do {
        const std::string_view piece = bytes.substr(0, chunk);
        bytes.remove_prefix(piece.size());
        if (delay.count() > 0) std::this_thread::sleep_for(delay);
        // Locked for one piece at a time and not during the sleep, so a close or reset can come
        // between two pieces; the descriptor may then be -1.
        std::lock_guard lock(connection.writeMutex);
        for (std::size_t sent = 0; sent < piece.size();) {
            if (connection.fd < 0) return false;
            // MSG_NOSIGNAL turns a vanished peer into an error return; a SIGPIPE would end the
            // test process.
            ssize_t n = ::send(connection.fd, piece.data() + sent, piece.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
    } while (!bytes.empty());
    return true;
}

FakeGameServer::Connection* FakeGameServer::connectionAt(std::size_t index) const {
    std::lock_guard lock(mutex_);
    return index < connections_.size() ? connections_[index].get() : nullptr;
}

void FakeGameServer::onSub(std::uint16_t sub, std::vector<std::string> frames) {
    onSub(sub, [frames = std::move(frames)](const ReceivedFrame&) { return frames; });
}

void FakeGameServer::onSub(std::uint16_t sub, Reply reply) {
    std::lock_guard lock(mutex_);
    script_[sub] = std::move(reply);
}

void FakeGameServer::setWriteShaping(std::size_t chunk, std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    chunk_ = chunk;
    delay_ = delay;
}

bool FakeGameServer::send(std::string_view bytes) {
    Connection* newest = nullptr;
    {
        std::lock_guard lock(mutex_);
        for (auto it = connections_.rbegin(); it != connections_.rend() && !newest; ++it)
            if ((*it)->open) newest = it->get();
    }
    return newest && write(*newest, bytes);
}

bool FakeGameServer::send(std::size_t connection, std::string_view bytes) {
    Connection* target = connectionAt(connection);
    return target && write(*target, bytes);
}

void FakeGameServer::closeConnection(std::size_t connection) {
    if (Connection* target = connectionAt(connection)) {
        std::lock_guard lock(target->writeMutex);
        if (target->fd >= 0) ::shutdown(target->fd, SHUT_RDWR);
    }
}

void FakeGameServer::resetConnection(std::size_t connection) {
    if (Connection* target = connectionAt(connection)) {
        std::lock_guard lock(target->writeMutex);
        if (target->fd < 0) return;
        target->resetRequested = true;
        // Ends the reader's recv without telling the peer; the reader then closes with a reset.
        ::shutdown(target->fd, SHUT_RD);
    }
}

void FakeGameServer::closeAll() {
    const std::size_t count = connectionCount();
    for (std::size_t i = 0; i < count; ++i) closeConnection(i);
}

void FakeGameServer::refuseConnections(bool refuse) {
    std::unique_lock lock(mutex_);
    refuse_ = refuse;
    std::uint64_t one = 1;
    (void)!::write(wakeFd_, &one, sizeof one);
    // Waits until the accept thread has opened or closed the socket, so the change is in force on
    // return, or gives up after 5 seconds.
    changed_.wait_for(lock, std::chrono::seconds(5), [&] { return listening_ == !refuse; });
}

void FakeGameServer::dropNewConnections(bool drop) {
    std::lock_guard lock(mutex_);
    drop_ = drop;
}

std::vector<ReceivedFrame> FakeGameServer::frames() const {
    std::lock_guard lock(mutex_);
    return frames_;
}

std::vector<ReceivedFrame> FakeGameServer::framesWithSub(std::uint16_t sub) const {
    std::lock_guard lock(mutex_);
    std::vector<ReceivedFrame> out;
    for (const auto& received : frames_)
        if (received.sub == sub) out.push_back(received);
    return out;
}

std::size_t FakeGameServer::connectionCount() const {
    std::lock_guard lock(mutex_);
    return connections_.size();
}

std::size_t FakeGameServer::openConnectionCount() const {
    std::lock_guard lock(mutex_);
    std::size_t open = 0;
    for (const auto& connection : connections_) open += connection->open ? 1 : 0;
    return open;
}

std::size_t FakeGameServer::malformedCount() const {
    std::lock_guard lock(mutex_);
    return malformed_;
}

// The predicate runs with mutex_ held, so it reads the members directly and must not call a method
// that takes the lock again. False means the timeout ran out.
template <class Predicate>
bool FakeGameServer::waitUntil(std::chrono::milliseconds timeout, Predicate predicate) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, predicate);
}

bool FakeGameServer::waitForBytes(std::size_t count, std::chrono::milliseconds timeout) const {
    return waitUntil(timeout, [&] { return receivedBytes_ >= count; });
}

bool FakeGameServer::waitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
    return waitUntil(timeout, [&] { return frames_.size() >= count; });
}

bool FakeGameServer::waitForSub(std::uint16_t sub, std::chrono::milliseconds timeout) const {
    // A frame that arrived before the call counts too, so this returns at once if one is on
    // record.
    return waitUntil(timeout, [&] {
        for (const auto& received : frames_)
            if (received.sub == sub) return true;
        return false;
    });
}

bool FakeGameServer::waitForConnections(std::size_t count, std::chrono::milliseconds timeout) const {
    return waitUntil(timeout, [&] { return connections_.size() >= count; });
}

bool FakeGameServer::waitForOpenConnections(std::size_t count, std::chrono::milliseconds timeout) const {
    return waitUntil(timeout, [&] {
        std::size_t open = 0;
        for (const auto& connection : connections_) open += connection->open ? 1 : 0;
        // An exact match, unlike the other waits, so it can also wait for connections to close.
        return open == count;
    });
}

}  // namespace testsupport
