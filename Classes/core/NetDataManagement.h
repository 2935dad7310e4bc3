#pragma once

#include "model/LoginRecord.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>

// The client's store of what the server said about the logged-in player, and of a few flags of
// the connection's life. Created at launch and kept for the run; written on the main thread.
// `loginInProgress` is also read by the receive thread; `serverHost`/`serverPort` are read by a
// connect worker after the main thread stored them.
class NetDataManagement {
public:
    static constexpr int kHeadImageBytes = 30720;
    static constexpr int kServerHostSize = 32;
    static constexpr int kUpdateTextSize = 504;

    // The bytes of a downloaded head-image file of one seat.
    struct SeatHeadImage {
        std::uint8_t bytes[kHeadImageBytes] = {};
        std::int32_t length = 0;
    };

    static NetDataManagement* shareDateMange();

    // Zeroes the per-run counters.
    void clearTheData();
    // Stores the game server's host and port; the host is cut to 31 bytes.
    void setServerAddress(std::string_view host, int port);
    // Stores the update text, cut to 503 bytes at a character boundary.
    void setUpdateText(std::string_view text);

    std::array<SeatHeadImage, 3> seatHeadImage{};
    std::atomic<bool> loginInProgress{false};
    bool isNewAccount = false;
    std::uint8_t logoType = 0;
    bool activityNoticeChanged = false;
    bool musicStarted = false;
    std::int32_t roomOnlineCount[_LOGININ_INFO::kRooms] = {};
    std::int32_t lastStepTime = 0;
    std::int32_t lastLogonTime = 0;
    // Fruit-machine rounds, games in tournament rooms, games in room 4, win streak, loss streak.
    std::int32_t activityCounter[5] = {};
    std::int32_t selfUserId = 0;
    std::int32_t planeCount = 0;
    std::int32_t hornCount = 0;
    std::int32_t carCount = 0;
    std::int32_t houseCount = 0;
    // Gifts 1, 2 and 6 owned (profile answer and the shop).
    std::int32_t gift1Count = 0;
    std::int32_t gift2Count = 0;
    std::int32_t gift6Count = 0;
    bool isLoggedIn = false;
    bool musicOff = false;
    bool effectsOff = false;
    S_LOGIN_SERVER_LOGININ loginRecord;
    char serverHost[kServerHostSize] = {};
    std::int32_t serverPort = 0;
    std::int32_t updateType = 0;
    char updateText[kUpdateTextSize] = {};
    bool loginTipShown = false;
    std::int32_t onlineTotal = 0;

private:
    NetDataManagement() = default;
};

// The body of the login record: the own player's profile as the login and later answers left it.
inline _LOGININ_INFO& ownLoginInfo() { return NetDataManagement::shareDateMange()->loginRecord.body; }
