#pragma once

#include "engine/Layer.h"

#include <array>
#include <cstdint>
#include <string>

class playerInfo;

// The player card: a seated player's profile and assets, opened by a tap on a head. From the
// profile tab the local player sends a gift bought with coins or asks for friendship; on the
// own card both do nothing. Touches at -149; a touch that begins and ends off the panel closes it.
class NetPlayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -149;
    enum Child { kTabBar = 0, kProfilePage = 1, kAssetsPage = 2 };

    static NetPlayer* create();
    // Copies the player's fields (the seat may leave while the card shows) and builds the pages.
    void setPlayerInfo(const playerInfo* player);

    // The gift's price in a room; 0 for another gift or room.
    static int getgiftPrice(int giftType, int room);
    // The local player keeps at least the room's entry minimum after paying.
    static bool justMoneyCanSend(int giftType);
    // "75%" (rounded down), "0" without games.
    static std::string winRateText(std::int64_t wins, std::int64_t losses);
    // The first 8 characters of a UTF-8 nickname, "..." after a longer one (UTF-8).
    static std::string shownName(const std::string& nickname);

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    struct Shown {
        int userId = 0;
        std::string imageId;
        std::string nickname;
        int sex = 0;
        int coins = 0;
        int ingots = 0;
        std::uint32_t vouchers = 0;
        int win = 0;
        int fail = 0;
        int age = 0;
        int viewId = 0;
        bool vip = false;
        int vipLevel = 0;
        std::string addr;
        std::string tel;
        std::string note;
        std::array<std::int32_t, 9> gifts{};
    };

    NetPlayer() = default;
    bool init() override;
    void setHeadMenu(int selected);
    void buildProfile();
    void buildAssets();
    engine::Node* headOn(engine::Node* page);
    void addFriend(engine::Ref* sender);
    void sendGift(engine::Ref* sender);
    void onChosePlayerInfo(engine::Ref* sender);
    void close();
    bool isOwnCard() const;

    Shown cardPlayer;
    int cardRoom = 0;
    bool closeOnRelease = false;
};
