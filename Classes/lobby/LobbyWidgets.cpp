/*
 * Builds the small pieces of interface that lobby pages have in common, and runs two shared
 * actions: seating the player by coins and opening the recharge scene. Text goes through Util::a2u
 * on its way into a label, so callers pass GBK. The builders hold no state of their own; player
 * data is read from the login records at the time of the call, so a widget shows the values of
 * that moment. A missing picture gives a null result or a fallback value.
 */
#include "lobby/LobbyWidgets.h"

#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "lobby/MainFaceNew.h"
#include "shop/ChargeFirst.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/PersonImage.h"

#include <cstdio>

namespace LobbyWidgets {

engine::LabelTTF* label(std::string_view gbk, float fontSize, const char* font) {
    return engine::LabelTTF::create(Util::a2u(gbk), font, fontSize);
}

engine::MenuItemSprite* textButton(const char* picture, std::string_view gbk, float fontSize,
                                   engine::MenuCallback callback) {
    engine::MenuItemSprite* item = Global::create(picture, std::move(callback), kMenuItemGrow);
    if (item == nullptr) return nullptr;
    engine::LabelTTF* caption = label(gbk, fontSize);
    const engine::Size size = item->getContentSize();
    caption->setPosition(size.width / 2, size.height / 2);
    item->addChild(caption);
    return item;
}

// A null item still yields a menu, attached to the parent but empty, so the result of textButton
// can be passed in unchecked.
engine::Menu* addItemMenu(engine::Node* parent, engine::MenuItem* item, engine::Vec2 position, int priority) {
    engine::Menu* menu = engine::Menu::create();
    if (item != nullptr) {
        menu->addChild(item);
        // The item sits at the menu's origin, so the menu's position alone decides where it
        // appears.
        item->setPosition(engine::Vec2(0, 0));
    }
    menu->setPosition(position);
    menu->setTouchPriority(priority);
    parent->addChild(menu);
    return menu;
}

engine::Sprite* ownHeadFrame(engine::Vec2 position) {
    engine::Sprite* frame = engine::Sprite::create("mainfaceNew/headb.png");
    if (frame == nullptr) return nullptr;
    frame->setPosition(position);
    const engine::Size size = frame->getContentSize();
    const _LOGININ_INFO& own = ownLoginInfo();
    if (PersonImage* head = PersonImage::create()) {
        head->updateImage(own.image_id, own.sex, own.user_id, PersonImage::kNoSeat, false);
        head->scaleTo(60);
        head->setPosition(size.width / 2, size.height / 2);
        frame->addChild(head);
    }
    MainFaceNew::addVipBadge(frame);
    return frame;
}

float addNameAndCoinIcon(engine::Node* bar, float nameX, float coinX) {
    engine::LabelTTF* name = engine::LabelTTF::create(Util::a2u(MainFaceNew::shownName()), kFont, 18);
    name->setAnchorPoint(engine::Vec2(0, 0));
    name->setPosition(nameX, 50);
    bar->addChild(name);
    engine::Sprite* icon = engine::Sprite::create("tankuang/jb.png");
    // Without the icon there is no width to add, so the coin label starts at coinX itself.
    if (icon == nullptr) return coinX;
    icon->setPosition(coinX, 30);
    bar->addChild(icon);
    // The icon is centred on coinX, so half its width plus a gap of 2 clears it: coinX 100 and
    // width 30 give 117.
    return coinX + icon->getContentSize().width / 2 + 2;
}

std::string format(const char* gbkFormat, int a) {
    char text[256];
    // The buffer bounds the result to 255 bytes plus the terminator; longer text is cut. The
    // format must take exactly one int.
    std::snprintf(text, sizeof text, gbkFormat, a);
    return text;
}

std::string format(const char* gbkFormat, int a, int b) {
    char text[256];
    std::snprintf(text, sizeof text, gbkFormat, a, b);
    return text;
}

void seatOrOfferCoins(engine::Node* parent, ALertCustomNewDelegate* delegate, int alertTag) {
    const auto& record = NetDataManagement::shareDateMange()->loginRecord.body;
    const unsigned coins = static_cast<unsigned>(record.coin);
    // Having exactly the minimum is enough: with a minimum of 1000, 1000 coins seat the player and
    // 999 bring up the alert.
    if (coins >= static_cast<unsigned>(record.min_inroom_coin[0])) {
        MainFaceNew::gotoGameRoomMatch(coins);
        return;
    }
    Alert* alert = Alert::create();
    if (alert == nullptr) return;
    alert->setContent("金币不足，是否充值");
    alert->setSureTile("确定");
    alert->setCloseItemPath("gameOver/close.png", "gameOver/close.png");
    alert->setTag(alertTag);
    alert->alertDelegate = delegate;
    alert->bulidTheAlert();
    parent->addChild(alert);
}

void pushRechargeHub() {
    // The entry type is static state, set first so that it is already in place when scene2 builds
    // the scene.
    ChargeFirst::setEntryType(0);
    engine::Director::getInstance()->pushScene(ChargeFirst::scene2());
}

}  // namespace LobbyWidgets
