// Room entry and quick seating: the room for the coins, the quick-buy offer, the too-rich tip.

#include "lobby/MainFaceNew.h"

#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "lobby/GlobalRadio.h"
#include "platform/Analytics.h"
#include "shop/ChargeFirst.h"
#include "shop/QuickBuyLayer.h"
#include "table/Loading.h"
#include "widgets/Alert.h"

#include <algorithm>
#include <string>

namespace {

// Index of the top room. It has no upper coin limit: roomForCoins checks its minimum alone, and
// its row in kRooms has tip tag -1.
constexpr int kRichRoom = 4;
constexpr int kRoomCount = 5;

// The room quick seating picks for `coins`, or -1.
int roomForCoins(unsigned coins) {
    const _LOGININ_INFO& info = ownLoginInfo();
    // Both bounds are inclusive and the lowest fitting room wins. If room 0 took 1000 to 50000 and
    // room 1 took 20000 to 200000, 30000 coins would give room 0.
    for (int room = 0; room < kRichRoom; ++room) {
        if (coins >= static_cast<unsigned>(info.min_inroom_coin[room]) &&
            coins <= static_cast<unsigned>(info.max_inroom_coin[room])) {
            return room;
        }
    }
    // Also reached when the coins fall in a gap between two rooms' ranges; the result is then -1
    // unless they meet the top room's minimum.
    return coins >= static_cast<unsigned>(info.min_inroom_coin[kRichRoom]) ? kRichRoom : -1;
}

// One row per room, indexed by room number. A kind k is priced against the minimum of room k + 1
// and leads to room k + 1 after the purchase, so kind 3 belongs to room 4.
struct RoomConstants {
    const char* event;  // analytics event on entry (lobby, room page); null for none
    const char* pageEvent;
    int lobbyKind;
    int pageKind;
    int tipTag;  // -1: no upper check
    bool raisedTip;
};
constexpr RoomConstants kRooms[kRoomCount] = {
    {"gotoFloat", "gotoFloat", 1, 0, 26, true}, {"gotoXsc", "gotoXsc", 0, 0, 8, false},
    {"gotoPtc", "gotoPtc", 1, 1, 9, true},      {"gotoGjc", "gotoGjc", 2, 2, 10, false},
    {nullptr, "gotoFhc", 3, 3, -1, false},
};
constexpr int kRaisedTipZOrder = 103;

}  // namespace

void MainFaceNew::gotoGameRoomMatch(unsigned coins) {
    const int room = roomForCoins(coins);
    if (room >= 0) enterRoom(room);
}

// Needs a room from 0 to 4, because it indexes ante_room_coin without a check; its callers test
// the range first. The shared game data is filled in before the loading scene is created.
void MainFaceNew::enterRoom(int room) {
    gameData* game = gameData::sharedGameData();
    game->standAlone = false;
    game->inTournament = false;
    game->room_id = room;
    game->roomBaseStake = ownLoginInfo().ante_room_coin[room];
    GlobalRadio::set_scene_flag(0);
    engine::Director::getInstance()->replaceScene(Loading::scene(Loading::kToRoomTable));
}

void MainFaceNew::enterCurrentRoom() {
    const int room = gameData::sharedGameData()->room_id;
    if (room >= 0 && room <= kRichRoom) enterRoom(room);
}

// Checks run in a fixed order: too few coins gives the quick-buy offer, too many gives the tip,
// and otherwise the event is logged and the room entered. The lobby and the room page share this
// path and differ in kinds, event names and the modal check.
void MainFaceNew::roomEntry(engine::Layer* page, ALertCustomNewDelegate* delegate, bool roomPage, int room) {
    if (room < 0 || room >= kRoomCount) return;
    // From the lobby, an open child with kModalTag blocks entry; the room page skips this test.
    if (!roomPage && page->getChildByTag(kModalTag)) return;
    const RoomConstants& constants = kRooms[room];
    const unsigned coins = static_cast<unsigned>(ownLoginInfo().coin);
    if (coins < static_cast<unsigned>(ownLoginInfo().min_inroom_coin[room])) {
        if (roomPage && room == kRichRoom) ChargeFirst::setEntryType(0);
        offerQuickBuy(page, delegate, roomPage ? constants.pageKind : constants.lobbyKind);
        return;
    }
    if (constants.tipTag >= 0 && coins > static_cast<unsigned>(ownLoginInfo().max_inroom_coin[room])) {
        Alert* alert = Alert::createMessage(matchTip(coins), constants.tipTag, delegate);
        if (alert == nullptr) return;
        page->addChild(alert, constants.raisedTip ? kRaisedTipZOrder : Alert::kZOrder);
        return;
    }
    const char* event = roomPage ? constants.pageEvent : constants.event;
    if (event) platform::Analytics::event(event);
    enterRoom(room);
}

// Maps the shortfall to a pack. If room 3 needs 100000, kind 2 with 50000 coins is short 50000 and
// gets pack 1; with 20000 coins it is short 80000 and gets pack 2. A shortfall up to 20000, or a
// kind outside 1 to 3, gives pack 0. Pack 3 needs kind 3 and a shortfall above 100000.
int MainFaceNew::quickBuyPack(int kind, unsigned coins) {
    if (kind <= 0 || kind > 3) return 0;
    const unsigned minimum = static_cast<unsigned>(ownLoginInfo().min_inroom_coin[kind + 1]);
    // Coins at or above the minimum priced against leave no shortfall.
    const unsigned shortfall = coins >= minimum ? 0 : minimum - coins;
    if (shortfall <= 20000) return 0;
    if (kind == 1) return 2;
    if (shortfall <= 60000) return 1;
    if (kind == 2 || shortfall <= 100000) return 2;
    return 3;
}

void MainFaceNew::offerQuickBuy(engine::Layer* page, ALertCustomNewDelegate* delegate, int kind) {
    openQuickBuy(page, delegate, quickBuyPack(kind, static_cast<unsigned>(ownLoginInfo().coin)), kind, "您的金币不足以进入该房间，");
}

void MainFaceNew::openQuickBuy(engine::Layer* page, ALertCustomNewDelegate* delegate, int pack, int kind,
                               const std::string& leadText) {
    // One offer per page at a time; a second request while it is open is dropped.
    if (page->getChildByTag(kQuickBuyTag)) return;
    QuickBuyLayer* popup = QuickBuyLayer::create(pack, 0, false);
    if (popup == nullptr) return;
    // The closure holds a counted reference, so the page is still alive when the popup calls back.
    // The delegate is a bare pointer and gets no such hold.
    engine::RefPtr<engine::Layer> opener(page);
    popup->setDelegate([opener, delegate, kind] { goGameDeskShop(opener.get(), delegate, kind); });
    popup->setContent(leadText);
    page->addChild(popup, 10, kQuickBuyTag);
}

// Runs the full entry check again with the lobby's constants, so a player still short of coins is
// not let in. Kind 3 retries room 4.
void MainFaceNew::goGameDeskShop(engine::Layer* page, ALertCustomNewDelegate* delegate, int kind) {
    if (kind >= 0 && kind <= 3) roomEntry(page, delegate, false, kind + 1);
}

// Tests the highest limit first, so the tip matches the highest room whose maximum is exceeded.
// Coins above room 1's limit but not above room 2's get the third text. Within room 0's limit the
// tip is empty.
std::string MainFaceNew::matchTip(unsigned coins) {
    const _LOGININ_INFO& info = ownLoginInfo();
    if (coins > static_cast<unsigned>(info.max_inroom_coin[3])) return "您现在一身土豪打扮，还在这里欺负小伙伴们，有点羞人了吧";
    if (coins > static_cast<unsigned>(info.max_inroom_coin[2])) return "逆袭成功，去高级场Happy吧！";
    if (coins > static_cast<unsigned>(info.max_inroom_coin[1])) return "逆袭成功，去中级场Happy吧！";
    if (coins > static_cast<unsigned>(info.max_inroom_coin[0])) return "逆袭成功，去初级场Happy吧！";
    return "";
}

void MainFaceNew::bugCoinToGame(int kind) { offerQuickBuy(this, this, kind); }

void MainFaceNew::goDetailRoom(int room) {
    if (room >= 0 && room < kRoomCount) roomEntry(this, this, false, room);
}

void MainFaceNew::gameNoMoneyBack(int room) { goDetailRoom(room); }

// When no room fits, the -1 becomes room 0, so callers get a valid room index.
int MainFaceNew::getMyCanInRoomt() { return std::max(roomForCoins(static_cast<unsigned>(ownLoginInfo().coin)), 0); }

int MainFaceNew::getNextRoom(int) { return kRichRoom; }

void MainFaceNew::showAlert(const char* text) {
    if (Alert* alert = Alert::createMessage(text, kReenterAlertTag, this, true)) addChild(alert);
}
