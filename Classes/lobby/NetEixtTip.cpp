/*
 * Builds the popup shown on leaving: games played today and games left to the next reward,
 * tomorrow's login gift, the VIP and card counter expiry, and buttons to quit, play again or
 * renew. The texts are taken from the login info once, in init, and are not refreshed while the
 * popup is open. Playing again may raise a no-coins alert, whose answer comes back to this layer
 * by tag and can start a purchase. The layer and its menus share one touch priority.
 */
#include "lobby/NetEixtTip.h"

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MainFaceNew.h"
#include "shop/ChargeHuafei.h"
#include "shop/ShoppingFeelogic.h"

#include <cstring>
#include <new>

namespace {

constexpr const char* kCloseButton = "gameOver/close.png";
constexpr int kLastThresholdGames = 300;
constexpr int kGamesAfterLastThreshold = 200;
// The player must hold more than this: bugChowCard compares with a strict greater-than, so 6
// ingots pay for the card counter and 5 do not.
constexpr int kCardCounterIngots = 5;

// A label anchored at its lower left.
engine::LabelTTF* addPiece(engine::Node* parent, std::string_view gbk, engine::Vec2 position, engine::Color3B colour) {
    engine::LabelTTF* label = LobbyWidgets::label(gbk, 22);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(position);
    label->setColor(colour);
    parent->addChild(label);
    return label;
}

}  // namespace

NetEixtTip* NetEixtTip::create() {
    auto* layer = new (std::nothrow) NetEixtTip();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Finds the first threshold above the games played: 10 games gives 15 - 10 = 5. The comparison is
// strict, so exactly 15 games counts towards 24 and gives 9. From 300 games on the answer stays at
// 200. A negative count is logged and gives 0.
int NetEixtTip::getfreeCoinLiftPlay(int played) {
    if (played < 0) {
        engine::log("get have haveplay num error");
        return 0;
    }
    for (int threshold : {3, 8, 15, 24, 50, 100, kLastThresholdGames}) {
        if (played < threshold) return threshold - played;
    }
    return kGamesAfterLastThreshold;
}

// Keeps the part before the first space, or the whole text if there is none. strnlen stops at the
// array's size, so a field filled to the end without a terminator is not read past its end.
std::string NetEixtTip::vipDate(const char* endTime, std::size_t size) {
    const std::size_t length = strnlen(endTime, size);
    const std::string text(endTime, length);
    return text.substr(0, text.find(' '));
}

// Places the renew button just after the label, wherever the label's text ends. The label keeps
// its x, so calling this again after a text change is fine and repeated calls give the same
// layout. A null row or a missing label does nothing; a missing button leaves the label centred
// alone.
void NetEixtTip::layoutCardCounterRow(engine::Node* row) {
    engine::Node* label = row ? row->getChildByTag(kCardCounterLabelTag) : nullptr;
    if (label == nullptr) return;
    const float middle = row->getContentSize().height / 2;
    label->setAnchorPoint(engine::Vec2(0, 0));
    // The anchor is at the bottom, so half the label's height is taken off to centre it: a 24-high
    // label in a 60-high row sits at 30 - 12 = 18.
    label->setPosition(label->getPosition().x, middle - label->getContentSize().height / 2);
    if (engine::Node* renew = row->getChildByTag(kRenewMenuTag)) {
        renew->setPosition(label->getPosition().x + label->getContentSize().width + kRenewGap, middle);
    }
}

bool NetEixtTip::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The one picture the popup cannot do without: if it is missing, init fails and create returns
    // null. The other pictures are left out when they do not load.
    engine::Sprite* background = engine::Sprite::create("firstLogin/bg.png");
    if (background == nullptr) return false;
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 0, kBackgroundTag);
    const engine::Size size = background->getContentSize();
    if (engine::Sprite* title = engine::Sprite::create("exittip/tctx.png")) {
        title->setPosition(size.width / 2, size.height - 40);
        background->addChild(title);
    }
    const _LOGININ_INFO& info = ownLoginInfo();
    const engine::Color3B white{255, 255, 255};
    const engine::Color3B red{255, 0, 0};

    // The count shown and the games left are both worked out from this one value, so the two
    // numbers in the sentence agree.
    const int played = ServerNumbers::clampedTo<int>(info.today_haveplay_num);
    float x = 100;
    const float y = size.height - 100;
    const std::pair<std::string, engine::Color3B> pieces[] = {
        {"您今天玩了", white},
        {std::to_string(played), red},
        {"局,再玩", white},
        {std::to_string(getfreeCoinLiftPlay(played)), red},
        {"局,即可领取奖励", white}};
    // A label has a single colour, so the sentence is laid out in five pieces. Each starts 5 past
    // the end of the last: if the first is 110 wide, the second begins at 100 + 110 + 5 = 215.
    for (const auto& [text, colour] : pieces) {
        engine::LabelTTF* piece = addPiece(background, text, engine::Vec2(x, y), colour);
        x += piece->getContentSize().width + 5;
    }

    engine::LabelTTF* tomorrow = LobbyWidgets::label(
        LobbyWidgets::format("明日登录即可领取%d金币,%d话费券", NetGameHelp::getNextDayBuf(info.continue_play_days),
                             ServerNumbers::clampedTo<int>(info.day_login_charge)),
        22);
    tomorrow->setPosition(size.width / 2, size.height - 120);
    background->addChild(tomorrow);

    // sizeof has to see the array member itself; through a pointer it would give the pointer's
    // size and cut the text short.
    const std::string vip = info.is_vip ? "VIP身份到期时间:" + vipDate(info.vip_endtime, sizeof info.vip_endtime)
                                        : std::string("VIP身份已过期");
    engine::LabelTTF* vipLine = LobbyWidgets::label(vip, 22);
    vipLine->setColor(engine::Color3B{254, 228, 0});
    vipLine->setPosition(size.width / 2, size.height - 150);
    background->addChild(vipLine);

    engine::Menu* buttons = engine::Menu::create();
    engine::MenuItemSprite* quit = LobbyWidgets::textButton("gameRunning/zb-01.png", "退出游戏", 18, engine::menuCallback(this, &NetEixtTip::exitGame));
    engine::MenuItemSprite* again = LobbyWidgets::textButton("gameRunning/huanzhuo.png", "再来一局", 18, engine::menuCallback(this, &NetEixtTip::againGame));
    if (quit) {
        quit->setPosition(size.width / 4, size.height / 2 - 40);
        buttons->addChild(quit);
    }
    if (again) {
        again->setPosition(size.width * 3 / 4, size.height / 2 - 40);
        buttons->addChild(again);
    }
    // At the origin, the item positions above are measured in the background's own coordinates.
    buttons->setPosition(0, 0);
    buttons->setTouchPriority(kTouchPriority);
    background->addChild(buttons);

    if (engine::Sprite* row = engine::Sprite::create("firstLogin/downBg.png")) {
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setPosition(14, 25);
        background->addChild(row, 1, kCardCounterRowTag);
        const float middle = row->getContentSize().height / 2;
        float left = 65;
        if (engine::Sprite* icon = engine::Sprite::create("exittip/tp.png")) {
            icon->setAnchorPoint(engine::Vec2(0, 0.5f));
            icon->setPosition(left, middle);
            row->addChild(icon);
            // Moves the label's start past the icon; without the icon the label begins at the
            // row's left margin.
            left += icon->getContentSize().width;
        }
        const std::string expiry = info.noad_num > 0 ? LobbyWidgets::format("记牌器到期时间为%d天后", ServerNumbers::clampedTo<int>(info.noad_num))
                                                     : std::string("记牌器已过期");
        engine::LabelTTF* label = LobbyWidgets::label(expiry, 22);
        label->setColor(engine::Color3B{216, 193, 35});
        label->setPosition(left + 10, middle);
        row->addChild(label, 0, kCardCounterLabelTag);
        engine::MenuItemSprite* renew = LobbyWidgets::textButton("gameRunning/huanzhuo.png", "续费神器", 18,
                                                                 engine::menuCallback(this, &NetEixtTip::bugChowCard));
        // The position given here is provisional, since layoutCardCounterRow moves the menu.
        engine::Menu* renewMenu = LobbyWidgets::addItemMenu(row, renew, engine::Vec2(0, 0), kTouchPriority);
        if (renew) renew->setPosition(kRenewMenuWidth / 2, 0);
        renewMenu->setContentSize(engine::Size(kRenewMenuWidth, 0));
        renewMenu->setTag(kRenewMenuTag);
        // Has to come last, because it finds the label and the renew menu by the tags set above.
        layoutCardCounterRow(row);
    }

    // The normal and pressed states need separate sprites, even though they show the same picture.
    engine::MenuItemSprite* close = engine::MenuItemSprite::create(engine::Sprite::create(kCloseButton), engine::Sprite::create(kCloseButton),
                                                                   engine::menuCallback(this, &NetEixtTip::callClose));
    LobbyWidgets::addItemMenu(background, close, engine::Vec2(size.width, size.height - 10), kTouchPriority);
    return true;
}

void NetEixtTip::registerWithTouchDispatcher() {
    // The last argument turns swallowing on: a touch this layer claims is not passed on to
    // delegates later in the order, such as those of the page underneath.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void NetEixtTip::exitGame(engine::Ref*) {
    // Must run before end(), which shuts the Director down.
    ShoppingFeelogic::restoreprefile();
    engine::Director::getInstance()->end();
}

// The tag handed over here is the one touchInSureButton tests when the player accepts the offer.
void NetEixtTip::againGame(engine::Ref*) { LobbyWidgets::seatOrOfferCoins(this, this, kNoCoinsAlertTag); }

void NetEixtTip::bugChowCard(engine::Ref*) {
    ShoppingFeelogic* fee = ShoppingFeelogic::GetFeeObject();
    // With enough ingots the card counter is bought by a command to the server; otherwise the
    // player is sent to the payment entry, with the same goods code on the shared fee object and
    // in the call.
    if (ownLoginInfo().ingot > kCardCounterIngots) {
        fee->SendFeeCommand(ShoppingFeelogic::BuyPassCardCounter);
        return;
    }
    fee->goods_id = "007";
    ChargeHuafei::FeeNativeEntry(6, NetDataManagement::shareDateMange()->selfUserId, "007");
}

void NetEixtTip::callClose(engine::Ref*) { removeFromParent(); }

// Reacts to the no-coins alert alone. The goods code is set on the shared fee object before
// billing starts, and it stays set even if no billing object can be created.
void NetEixtTip::touchInSureButton(int tag) {
    if (tag != kNoCoinsAlertTag) return;
    ShoppingFeelogic::GetFeeObject()->goods_id = "010";
    if (ChargeHuafei* billing = ChargeHuafei::create()) billing->allocFee(6, "010", "011", this, this, 0, 0);
}

// Cancelling with tag 0 leads to the recharge hub; with another tag nothing happens and the popup
// stays.
void NetEixtTip::touchInCanleButton(int tag) {
    if (tag == 0) LobbyWidgets::pushRechargeHub();
}
