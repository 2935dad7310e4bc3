#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"
#include "widgets/CoinDropAnimationDelegate.h"

#include <string>

struct _ACTIVITYS_INFO;

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// The lobby hub: the player's head, name, coins and VIP badge, the players online, the buttons
// to every page, quick start and the coin rooms. While on stage it handles the answers to its
// own requests and owns the lobby broadcast panel.
class MainFaceNew : public engine::Layer, public ALertCustomNewDelegate, public CoinDropAnimationDelegate {
public:
    // The lobby layer's tag in its scene, and its fixed children.
    static constexpr int kTag = 8886;
    static constexpr int kTopBarTag = 12;
    static constexpr int kCoinLabelTag = 20;
    static constexpr int kHeadFrameTag = 3000;
    static constexpr int kGearTag = 3001;
    static constexpr int kVipBadgeTag = 3002;
    static constexpr int kTopMenuTag = 1000;
    static constexpr int kLoginTipsTag = 1001;  // the tips button and its badge
    static constexpr int kBadgeCountTag = 100;
    static constexpr int kOnlineLabelTag = 16;
    static constexpr int kDropDownTag = 30;
    static constexpr int kQuickBuyTag = 11;
    static constexpr int kSettingsTag = 15;
    static constexpr int kLoginTipsPopupTag = 17;
    static constexpr int kExitPromptTag = 18;
    static constexpr int kLoginRewardShowerTag = 22;
    static constexpr int kVipRewardShowerTag = 23;
    static constexpr int kModalTag = 7;
    // Alerts.
    static constexpr int kReenterAlertTag = 4;
    static constexpr int kQuitAlertTag = 5;
    static constexpr int kReliefAlertTag = 6;
    static constexpr int kLoginRewardAlertTag = 24;
    static constexpr int kVipRewardAlertTag = 25;
    static constexpr int kNoCoinsAlertTag = 27;
    static constexpr int kNoChannelAlertTag = 28;

    // Null when initialisation fails.
    static MainFaceNew* create();
    // A new scene holding a new lobby layer (tag 8886).
    static engine::Scene* createScene();
    bool init() override;

    // Coin label from the login record; the tips badge recounted.
    void updateRoomAndMycoin();
    void updateOnline(int n);
    static std::string intToString(int value);
    // The own name (GBK) cut to 6 characters, with "..." when it is longer.
    static std::string shownName();
    // The picture with "mainfaceNew/light.png" behind it (scaled by `scale`, moved by `offset`).
    static engine::Sprite* addbackgroundLight(const char* picture, engine::Vec2 offset, float scale);
    // The record's VIP badge (tag 3002) inside the frame's lower right corner; nothing for a non-VIP.
    static void addVipBadge(engine::Node* frame);
    // The activity query of the login record.
    static std::string activitysURLInfo(_ACTIVITYS_INFO info);

    // Quick seating: the first coin room 0-3 whose range (both ends inclusive) holds `coins`,
    // else room 4 when `coins` reaches its minimum; that room is entered through the loading
    // scene. Nothing happens when no room fits.
    static void gotoGameRoomMatch(unsigned coins);
    // Enters room `room` through the loading scene (no transition).
    static void enterRoom(int room);
    // Enters the game state's room again.
    static void enterCurrentRoom();

    // Room entry on a page (the lobby or the room page): the quick-buy offer when short, the
    // too-rich tip alert, else the room. The lobby's entry does nothing under a modal child.
    static void roomEntry(engine::Layer* page, ALertCustomNewDelegate* delegate, bool roomPage, int room);
    // The quick-buy offer of kind 0-3 on a page, its pack by the shortfall.
    static void offerQuickBuy(engine::Layer* page, ALertCustomNewDelegate* delegate, int kind);
    // The quick-buy popup of `pack` on a page (tag 11, z 10; nothing while one is open) with the
    // lead text (GBK); its continuation is goGameDeskShop(kind) on that page.
    static void openQuickBuy(engine::Layer* page, ALertCustomNewDelegate* delegate, int pack, int kind,
                             const std::string& leadText);
    // The sure answers the lobby and the room page share: the re-enter alert enters the current
    // room again, tags 8-10 and 26 seat by quick seating, tags 0-3 open the quick-buy popup of that
    // pack. False for any other tag.
    static bool answerRoomAlert(engine::Layer* page, ALertCustomNewDelegate* delegate, int tag);
    // Kind 0-3 runs the lobby's room entry for room kind + 1 on the page; other kinds do nothing.
    static void goGameDeskShop(engine::Layer* page, ALertCustomNewDelegate* delegate, int kind);
    // The pack (0-3) offered to a player with `coins` for kind 0-3.
    static int quickBuyPack(int kind, unsigned coins);
    // The too-rich text (GBK).
    static std::string matchTip(unsigned coins);
    void bugCoinToGame(int kind);

    // Not called by any screen: the lobby's entry for rooms 0-4 (other rooms do nothing), by two
    // names; the room quick seating would choose for the own coins (0 when none fits); the room
    // after any room (4).
    void goDetailRoom(int room);
    void gameNoMoneyBack(int room);
    static int getMyCanInRoomt();
    static int getNextRoom(int room);
    // Not called by any screen: the pressed image with the light turning 90 degrees a second;
    // a node's rectangle centred on its position, or from it; "金币:%u以上" (GBK), in units of
    // 10,000 ("%uW") above 9,999; a room cell of the picture with the entry minimum and the
    // base stake.
    static engine::Sprite* addfrontGroundLight(const char* picture, engine::Vec2 offset, float scale);
    static engine::Rect getSpriteRect(const engine::Node* sprite);
    static engine::Rect getSpriteRectPointZero(const engine::Node* sprite);
    static std::string formatTheCoin(unsigned coins);
    static engine::Sprite* createCellDetail(const char* picture, int minimum, int stake);

    // An alert with the text, sure and cancel, tag 4; its sure enters the current room again.
    void showAlert(const char* text);

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int tag) override;
    void closeMyself() override {}
    void coinDropAnimationCallBack(int tag) override;

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked() override;

    bool activityOpening = false;
    int loginRewardCoins = 0;
    int loginRewardVouchers = 0;
    int vipRewardCoins = 0;

private:
    MainFaceNew() = default;
    bool guarded() const;
    void buildTopBar();
    void initSystemMessageMenu(engine::Node* bar);
    void initdownlal();
    void initScrollgameRoom();
    void openLoginTips(engine::Ref*);
    void showLoginTip(float);
    void reqTheOnlineNow(float);
    void reqTheOnline(float);
    void ActivitysOnTimerCallback(float);
    void NetInfoCallBack(engine::Ref* object);

    void rechargeButton(engine::Ref*);
    void messagesButton(engine::Ref*);
    void rankButton(engine::Ref*);
    void openSetList(engine::Ref*);
    void settingsButton(engine::Ref*);
    void friendsButton(engine::Ref*);
    void shareButton(engine::Ref*);
    void voucherButton(engine::Ref*);
    void activityInfo(engine::Ref*);
    void exchangeInfo(engine::Ref*);
    void tasksButton(engine::Ref*);
    void shopButton(engine::Ref*);
    void quickStart(engine::Ref*);
    void fruitButton(engine::Ref*);
    void roomsButton(engine::Ref*);
    void goRoomMatchDetail(engine::Ref*);
    void showMyInfo();
};
