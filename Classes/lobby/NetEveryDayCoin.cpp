/*
 * Shows the reward popup and sends its claim request. After create has loaded the layout,
 * updateMenuItem has to be called with the login day, because only it writes the texts and builds
 * the tiles. A press on the layout's button and a touch anywhere else both end in
 * getCoinFromSever, which sends the request and takes the popup off the screen. No answer is
 * awaited here, and the login record is read only for the user id.
 */
#include "lobby/NetEveryDayCoin.h"

#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "lobby/LobbyWidgets.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "widgets/PublicLoder.h"
#include "ted.pb.h"

#include <algorithm>
#include <new>

namespace {

constexpr int kDays = 6;
// Entry 0 belongs to day 1. The length is tied to kDays, which also bounds the tile loop.
constexpr int kDayCoins[kDays] = {900, 1260, 1710, 2250, 2835, 3465};
constexpr float kRowY = 184;
constexpr float kRowX = 72;

enum class DayLook { Past, Today, Future };

// Tile `day` (1-6) in its look.
engine::Sprite* dayTile(int day, DayLook look, int coins) {
    // Past and today share one background and differ in what lies on it: a mark for a past day,
    // the coin picture with the amount for today. The `coins` argument is drawn for today only.
    engine::Sprite* tile = engine::Sprite::create(look == DayLook::Future ? "everyDayCoin/1.png" : "everyDayCoin/2.png");
    if (tile == nullptr) return nullptr;
    const engine::Size size = tile->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    auto add = [tile](engine::Node* child, engine::Vec2 position) {
        // A picture that fails to load is skipped here, so the tile still appears without it.
        if (child == nullptr) return;
        child->setPosition(position);
        tile->addChild(child);
    };
    if (look != DayLook::Today) {
        if (engine::Sprite* label = engine::Sprite::create("everyDayCoin/D" + std::to_string(day) + ".png")) {
            add(label, engine::Vec2(size.width / 2, size.height - label->getContentSize().height / 2));
        }
    }
    if (look == DayLook::Past) add(engine::Sprite::create("everyDayCoin/3.png"), centre);
    if (look == DayLook::Today) {
        add(engine::Sprite::create("everyDayCoin/jb.png"), centre);
        add(engine::Sprite::create("everyDayCoin/4.png"), centre);
        engine::LabelAtlas* digits = engine::LabelAtlas::create(std::to_string(coins), "everyDayCoin/sz.png", 15, 21, '0');
        if (digits) digits->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        add(digits, centre);
    }
    return tile;
}

}  // namespace

NetEveryDayCoin* NetEveryDayCoin::create() {
    auto* layer = new (std::nothrow) NetEveryDayCoin();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// A day outside 1 to 6 gets the last entry: day 3 gives 1710, while day 9 gives 3465.
int NetEveryDayCoin::getCoin(int n) { return n >= 1 && n <= kDays ? kDayCoins[n - 1] : kDayCoins[kDays - 1]; }

bool NetEveryDayCoin::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    engine::Node* root = PublicLoder::createNodeFromccbi("ccb/ccb/conLogon.ccbi", "conlogon");
    if (root == nullptr) return false;
    addChild(root, 0, kRootTag);
    auto* menu = dynamic_cast<engine::Menu*>(root->getChildByTag(20));
    auto* button = dynamic_cast<engine::MenuItem*>(menu ? menu->getChildByTag(101) : nullptr);
    if (button) {
        engine::LabelTTF* caption = LobbyWidgets::label("领取奖励", 25);
        caption->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(caption);
        button->setCallback(engine::menuCallback(this, &NetEveryDayCoin::getcoinCall));
        // Lower numbers are asked first, so the button at -200 gets its touch before the layer at
        // kTouchPriority (-129), which would otherwise claim on touch down.
        menu->setTouchPriority(-200);
    }
    return true;
}

void NetEveryDayCoin::updateMenuItem(int n) {
    engine::Node* root = getChildByTag(kRootTag);
    if (root == nullptr) return;
    if (auto* title = dynamic_cast<engine::LabelTTF*>(root->getChildByTag(kTitleTag))) {
        title->setString(Util::a2u(n < 7 ? LobbyWidgets::format("连续%d天登陆", n) : std::string("连续6+天登陆")));
    }
    if (auto* coins = dynamic_cast<engine::LabelTTF*>(root->getChildByTag(kCoinsTag))) coins->setString(std::to_string(getCoin(n)));
    // Long runs stay on the last tile: with n = 8 today is 6, so tiles 1 to 5 are past and tile 6
    // shows 3465.
    const int today = std::min(n, kDays);
    float x = kRowX;
    for (int day = 1; day <= kDays; ++day) {
        const int tag = kFirstTileTag + day - 1;
        // The old tile goes first, so a second call replaces the row instead of stacking another
        // one on it.
        root->removeChildByTag(tag);
        const DayLook look = day < today ? DayLook::Past : day == today ? DayLook::Today : DayLook::Future;
        engine::Sprite* tile = dayTile(day, look, getCoin(n));
        if (tile == nullptr) continue;
        tile->setAnchorPoint(engine::Vec2(0, 0.5f));
        tile->setPosition(x, kRowY);
        root->addChild(tile, 1, tag);
        // Each tile starts where the previous one ended; a tile that could not be created takes no
        // room.
        x += tile->getContentSize().width;
    }
}

void NetEveryDayCoin::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool NetEveryDayCoin::touchBegan(engine::Touch*, engine::Event*) {
    getCoinFromSever();
    return true;
}

void NetEveryDayCoin::getcoinCall(engine::Ref*) { getCoinFromSever(); }

void NetEveryDayCoin::getCoinFromSever() {
    Req_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY request;
    request.set_user_id(NetDataManagement::shareDateMange()->loginRecord.body.user_id);
    BSDSocketTest::sendMsg(SubCmd::ContinueLoginDay, CommandTable::requestMain(SubCmd::ContinueLoginDay), &request);
    // Must stay last: leaving the parent may release the final reference to this layer.
    removeFromParent();
}
