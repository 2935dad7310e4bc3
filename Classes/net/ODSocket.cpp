/*
 * Drives one POSIX socket through blocking calls, with a connect that can time out. The descriptor
 * sits in an atomic, so a method loads it once and works on that copy, while closing swaps in -1.
 * Failures leave their cause in errno, which GetError reads, so it must be read on the same thread
 * before another system call.
 */
#include "net/ODSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

ODSocket::~ODSocket() { closeDescriptor(); }

bool ODSocket::Create(int family, int type, int protocol) {
    closeDescriptor();
    const int fd = ::socket(family, type | SOCK_CLOEXEC, protocol);
    fd_.store(fd);
    return fd != -1;
}

bool ODSocket::Connect(const char* ip, unsigned short port, std::chrono::milliseconds timeout) {
    const int fd = fd_.load();
    if (fd < 0 || ip == nullptr) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (::inet_pton(AF_INET, ip, &address.sin_addr) != 1) {
        errno = EINVAL;
        return false;
    }
    // Non-blocking mode makes connect return at once with EINPROGRESS, so poll can bound the wait.
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) return false;
    int result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (result < 0 && errno == EINPROGRESS) {
        pollfd waiter{fd, POLLOUT, 0};
        int ready;
        do {
            ready = ::poll(&waiter, 1, static_cast<int>(timeout.count()));
        } while (ready < 0 && errno == EINTR);
        if (ready == 0) errno = ETIMEDOUT;
        int error = ready > 0 ? 0 : errno;
        // A refused connect also makes the socket ready, so SO_ERROR decides the outcome.
        if (ready > 0) {
            socklen_t size = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) < 0) error = errno;
        }
        result = error == 0 ? 0 : -1;
        if (error != 0) errno = error;
    }
    // Restoring the flags may overwrite errno, which must still name the connect failure.
    const int saved = errno;
    ::fcntl(fd, F_SETFL, flags);
    errno = saved;
    return result == 0;
}

int ODSocket::Send(const char* data, int len, int flags) {
    const int fd = fd_.load();
    int sent = 0;
    while (sent < len) {
        const ssize_t n = ::send(fd, data + sent, static_cast<std::size_t>(len - sent), flags | MSG_NOSIGNAL);
        if (n <= 0) return -1;
        // With len 10 and a first send of 4, the next starts at data + 4 with 6 left.
        sent += static_cast<int>(n);
    }
    return len;
}

int ODSocket::Recv(char* buf, int len, int flags) {
    return static_cast<int>(::recv(fd_.load(), buf, static_cast<std::size_t>(len), flags));
}

void ODSocket::Shutdown() {
    const int fd = fd_.load();
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

void ODSocket::closeDescriptor() {
    // The exchange lets one caller take the number, so it is not closed twice.
    const int fd = fd_.exchange(-1);
    if (fd < 0) return;
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

int ODSocket::GetError() { return errno; }
