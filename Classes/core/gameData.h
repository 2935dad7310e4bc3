#pragma once

#include "engine/Array.h"
#include "engine/Ref.h"
#include "model/Poker.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// One seated player, built by Global::initPlayer from the server's S_PDK_USER_INFO.
class playerInfo : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(playerInfo)
    playerInfo() = default;
    bool init() { return true; }

    std::int32_t user_id = 0;
    std::string image_id;
    std::string nickname;
    std::int32_t sex = 0;  // 1 male
    std::int32_t coins = 0;
    std::int32_t ingots = 0;
    std::int32_t score = 0;
    std::uint32_t phone_vouchers = 0;
    std::int32_t win = 0;
    std::int32_t fail = 0;
    std::int32_t table_id = 0;
    std::int32_t room_id = 0;
    std::int32_t view_id = 0;  // seat 0-2
    PokerList hand;
    std::int32_t state = 0;  // e_player_State
    engine::Node* seatNode = nullptr;  // the seat's widgets, once the table built them
    bool bidCalled = false;
    bool bidRobbed = false;
    std::int32_t bidValue = 0;
    // Played cards, card count, coins and score labels of the seat, and one more.
    std::array<engine::Node*, 5> seatWidgets{};
    std::uint32_t pokerNum = 0;
    bool isTrusteeship = false;
    bool isOffLine = false;
    std::uint8_t position_id = 0;
    bool is_vip = false;
    std::int32_t vip_level = 0;
    bool leaveAfterHand = false;
    std::uint8_t age = 0;
    std::array<std::int32_t, 9> giftNum{};
    std::string addr;
    std::string tel;
    std::string note;
};

// One gift prop.
struct PropData {
    std::int32_t id = 0;
    std::int32_t count = 0;
    std::string name;
    std::string picture;
    std::int32_t price = 0;
    std::int32_t value = 0;
};

// The process-wide record of the game in progress. Written on the main thread; the atomic
// members are also read by worker threads (receive thread, heartbeat watchdog, message pump).
class gameData {
public:
    static constexpr std::size_t kMaxPlayers = 3;

    // Created on first use, on the main thread before any worker starts.
    static gameData* sharedGameData();
    // Shutdown: clears the seat head-image cache, the players and the card lists, and frees the
    // record; a later sharedGameData() creates a fresh one.
    static void end();

    // The table calls it when the game state changes; nothing is kept.
    void saveRecord() {}
    // The room's time-box steps from a seating answer or a snapshot: the first five, the rest
    // cleared (another room's longer list leaves nothing behind).
    void takeTimeBoxSteps(std::span<const std::int32_t> steps);
    // A repeated field of the answer.
    template <class Repeated>
    void takeTimeBoxSteps(const Repeated& steps) {
        takeTimeBoxSteps(std::span<const std::int32_t>(steps.data(), static_cast<std::size_t>(steps.size())));
    }

    // The table's playerInfo records, at most three, in the order they were added (retained).
    engine::RefPtr<engine::Array> players;

    std::atomic<std::int32_t> gameState{0};  // e_game_State; 2 to 6 is a hand in progress
    std::int32_t bidMode = 0;
    std::int32_t roomBaseStake = 0;
    std::int32_t handMultiple = 0;
    std::int32_t bombCount = 0;
    std::vector<_Poker> deck;
    PokerList cardList;
    std::int32_t standAloneUserId = 0;
    playerInfo* ownPlayer = nullptr;  // the local player's record among `players`, or null
    playerInfo savedOwnPlayer;        // keeps the own seat's widgets and ids between refreshes
    bool standAlone = false;
    std::int32_t room_id = 0;  // 0-4 coin rooms, 100 and above tournament rooms
    float waitTime = 0;
    std::int32_t turnTime = 0;
    std::int32_t firstTurnTime = 0;
    std::int32_t dayCounter = 0;
    std::vector<PropData> props;
    bool reconnectRestoring = false;
    std::atomic<bool> logonShowing{false};
    std::int32_t handRound = 0;
    std::atomic<bool> isInTwoPage{false};  // a page of the Java side is in front
    std::int32_t timeBoxCounted = 0;
    std::array<std::int32_t, 5> timeBoxSteps{};  // cumulative seconds; 0 past the room's last step
    std::string writablePath;
    std::atomic<bool> holdMessages{false};  // the message pump leaves frames queued
    bool newAccountTable = false;
    bool newAccountTable2 = false;
    std::int32_t newAccountCount = 0;
    bool inTournament = false;
    std::int32_t maxDouble = 0;

private:
    gameData();
    ~gameData() = default;
};
