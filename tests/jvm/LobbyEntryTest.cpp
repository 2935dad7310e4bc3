#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "JvmSuite.h"
#include "application/AppDelegate.h"
#include "core/JavaCallbacks.h"
#include "core/NetDataManagement.h"
#include "engine/Director.h"
#include "engine/SettingsStore.h"
#include "net/BSDSocketTest.h"
#include "net/SessionWorkers.h"

namespace {

// A one-connection listener on loopback that reads the first frame sent to it.
class FrameListener {
public:
    FrameListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so the system picks a free one and getsockname reads it back below. As
        // the socket already listens, a client can connect before readFrame accepts.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 1);
        timeval wait{5, 0};  // accept and recv give up after 5 s
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~FrameListener() {
        if (peer_ >= 0) ::close(peer_);
        ::close(fd_);
    }
    int port() const { return port_; }
    // The sub command and body of the first frame, once it is complete.
    bool readFrame(int& sub, std::string& body) {
        peer_ = ::accept(fd_, nullptr, nullptr);
        if (peer_ < 0) return false;
        timeval wait{5, 0};
        ::setsockopt(peer_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string bytes;
        char chunk[256];
        // recv may deliver any part of a frame. The 16-byte header must be there before its length
        // field is read; that length counts the header too, so a 3-byte body makes 19.
        while (bytes.size() < 16 || bytes.size() < frameLength(bytes)) {
            const ssize_t got = ::recv(peer_, chunk, sizeof chunk, 0);
            if (got <= 0) return false;
            bytes.append(chunk, static_cast<std::size_t>(got));
        }
        // The sub command is big-endian: 0x03 0x3E gives 830.
        sub = (static_cast<unsigned char>(bytes[6]) << 8) | static_cast<unsigned char>(bytes[7]);
        body = bytes.substr(16, frameLength(bytes) - 16);
        return true;
    }

private:
    static std::size_t frameLength(const std::string& bytes) {
        std::size_t length = 0;
        // The cast to unsigned char keeps bytes above 0x7F from being sign-extended into the
        // length.
        for (int i = 0; i < 4; ++i) length = (length << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        return length;
    }
    int fd_ = -1;
    int peer_ = -1;
    int port_ = 0;
};

class LobbyEntry : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Director::getInstance();
        jvm::resetHost();
        AppDelegate::installLobbyLinks();
    }
    void TearDown() override {
        BSDSocketTest::stopSession(std::chrono::seconds(5));
        JavaCallbacks::clearHandlers();
        engine::Director::reset();
        SessionWorkers::reopen();
    }
    static void steps(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoopStep();
    }
};

TEST_F(LobbyEntry, ActivityPageClosedSendsTheBalanceRequest) {
    // As a local it is closed when the test body ends, before TearDown stops the session.
    FrameListener listener;
    NetDataManagement* store = NetDataManagement::shareDateMange();
    store->setServerAddress("127.0.0.1", listener.port());
    store->loginRecord.body.user_id = 4711;
    BSDSocketTest::isContent = true;  // a connect is allowed
    jvm::reportFromHostThread("JavaGameActivitys", {}, {});
    steps(10);
    int sub = 0;
    std::string body;
    ASSERT_TRUE(listener.readFrame(sub, body));
    EXPECT_EQ(sub, 830);
    // 0x08 is protobuf field 1 as a varint. 4711 is 36 * 128 + 103, so the low group 103 goes
    // first with its continuation bit as 0xE7, then 36 as 0x24.
    EXPECT_EQ(body, "\x08\xE7\x24");  // userid = 4711
}

TEST_F(LobbyEntry, SystemVolumeBecomesTheMusicVolume) {
    jvm::setAnswer("getSystemcurtentSound", "13");
    // Starting from 0.5, with 0 as the default when reading, the expected 1.0 can only come from a
    // new write.
    engine::SettingsStore::getInstance()->setFloatForKey("soundV", 0.5f);
    jvm::reportFromHostThread("updateApkbackSize", {"ignored"}, {});
    steps(10);
    EXPECT_FLOAT_EQ(engine::SettingsStore::getInstance()->getFloatForKey("soundV", 0), 1.0f);
}

}  // namespace
