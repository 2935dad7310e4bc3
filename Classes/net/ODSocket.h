#pragma once

#include <atomic>
#include <chrono>

// A thin wrapper over one IPv4 stream socket descriptor (-1 when there is none).
//
// Shutdown() may be called from any thread while another thread blocks in Recv(): it wakes the
// reader and fails every later call, but keeps the descriptor, so its number cannot be reused
// under the reader. The descriptor is closed when the object is destroyed (or re-created).
class ODSocket {
public:
    explicit ODSocket(int fd = -1) : fd_(fd) {}
    ~ODSocket();
    ODSocket(const ODSocket&) = delete;
    ODSocket& operator=(const ODSocket&) = delete;

    // Opens a socket (closing one held before). True unless the system call failed.
    bool Create(int family, int type, int protocol);
    // Connects to a dotted-decimal IPv4 address (no name lookup), waiting at most `timeout`.
    // False on a malformed address, a refusal or the timeout.
    bool Connect(const char* ip, unsigned short port, std::chrono::milliseconds timeout);
    // Sends all `len` bytes, advancing past partial sends; never raises SIGPIPE. Returns len,
    // or -1 as soon as one send returns 0 or -1.
    int Send(const char* data, int len, int flags);
    // One receive call; its result.
    int Recv(char* buf, int len, int flags);
    // Shuts both directions down; the descriptor stays open.
    void Shutdown();
    // The calling thread's last system error number.
    static int GetError();

    int descriptor() const { return fd_.load(); }

private:
    void closeDescriptor();

    std::atomic<int> fd_;
};
