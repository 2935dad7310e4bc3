/*
 * Gives a benchmark a local TCP peer that discards what it is sent and counts the bytes in
 * `drained`. The constructor listens and starts the thread that accepts and reads; the destructor
 * joins it, so the client must close its connection first or the join waits on recv.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <thread>

// Accepts one connection on loopback and drains it until it closes.
class DrainingPeer {
public:
    DrainingPeer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        // The port was left at 0, so the system picked a free one, which is read back here.
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            const int peer = ::accept(listener_, nullptr, nullptr);
            char bytes[512];
            for (ssize_t got = 0; peer >= 0 && (got = ::recv(peer, bytes, sizeof bytes, 0)) > 0;) {
                drained += static_cast<std::size_t>(got);
            }
            if (peer >= 0) ::close(peer);
        });
    }
    ~DrainingPeer() {
        ::shutdown(listener_, SHUT_RDWR);
        // The join comes before the close because the thread still uses listener_.
        thread_.join();
        ::close(listener_);
    }
    int port() const { return port_; }
    std::atomic<std::size_t> drained{0};

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};
