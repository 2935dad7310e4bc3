/*
 * Shows a card about one player over the current scene, with a profile page and an assets page.
 * setPlayerInfo must follow create: it fills cardPlayer, builds both pages at once and adds the
 * tab bar, after which changing tabs just switches their visibility. Gift and friend buttons send
 * a request to the server and close the card without waiting for the reply. The card claims every
 * touch while it is open, and a touch that starts outside its inner area closes it.
 */
#include "table/NetPlayer.h"

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "platform/Analytics.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/PersonImage.h"
#include "ted.pb.h"

#include <cmath>
#include <cstdio>
#include <new>

namespace {

constexpr int kTournamentPriceRoom = 5;
constexpr int kNameCharacters = 8;
constexpr const char* kFont = "Helvetica-Bold";
constexpr engine::Color3B kYellow{255, 255, 0};


// `type` becomes the menu item's tag, from which sendGift learns what was pressed.
struct GiftButton {
    int type;
    const char* icon;
};
// Left to right.
const GiftButton kGiftButtons[] = {{QZ_GIFT_TYPE_EGG, "gameplayerinfo/jd.png"},
                                   {QZ_GIFT_TYPE_KISS, "gameplayerinfo/wen.png"},
                                   {QZ_GIFT_TYPE_CAR, "gameplayerinfo/qc.png"},
                                   {QZ_GIFT_TYPE_PLANE, "gameplayerinfo/hb.png"},
                                   {QZ_GIFT_TYPE_HOUSE, "gameplayerinfo/bs.png"}};

// Anchored at its lower left corner, so x and y are where the text begins. The label is returned
// for callers that measure or colour it.
engine::LabelTTF* text(engine::Node* page, const std::string& utf8, float x, float y, float size = 18) {
    engine::LabelTTF* label = engine::LabelTTF::create(utf8, kFont, size);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(x, y);
    page->addChild(label);
    return label;
}

// A caption, then its value 5 to the right on the same line.
void row(engine::Node* page, const char* caption, const std::string& value, float x, float y) {
    // Only the caption is converted with Util::a2u. A value is shown as it comes, so callers
    // convert literals such as the rank or sex beforehand.
    engine::LabelTTF* label = text(page, Util::a2u(caption), x, y);
    text(page, value, x + label->getContentSize().width + 5, y);
}

engine::Menu* cardMenu() {
    engine::Menu* menu = engine::Menu::create();
    // The same priority with which the card registers itself in registerWithTouchDispatcher.
    menu->setTouchPriority(NetPlayer::kTouchPriority);
    return menu;
}

}  // namespace

NetPlayer* NetPlayer::create() {
    auto* card = new (std::nothrow) NetPlayer();
    if (card && card->init()) {
        card->autorelease();
        return card;
    }
    delete card;
    return nullptr;
}

bool NetPlayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B{0, 0, 0, 80}, window.width, window.height));
    engine::Sprite* panel = engine::Sprite::create("gameplayerinfo/bj.png");
    // Without the panel image the card is not created at all, and create returns null.
    if (!panel) return false;
    panel->setPosition(window.width * 0.5f, window.height * 0.5f - 8);
    addChild(panel);
    setTouchEnabled(true);
    return true;
}

// The price slots run egg, kiss, car, plane, house, so the type is mapped by name and not used as
// an index. An unknown type or a room out of range gives 0, which looks the same as a price of 0.
int NetPlayer::getgiftPrice(int giftType, int room) {
    if (room < 0 || room >= _LOGININ_INFO::kRooms) return 0;
    const std::uint32_t* prices = ownLoginInfo().gift_price[room];
    switch (giftType) {
        case QZ_GIFT_TYPE_KISS: return static_cast<int>(prices[1]);
        case QZ_GIFT_TYPE_EGG: return static_cast<int>(prices[0]);
        case QZ_GIFT_TYPE_CAR: return static_cast<int>(prices[2]);
        case QZ_GIFT_TYPE_PLANE: return static_cast<int>(prices[3]);
        case QZ_GIFT_TYPE_HOUSE: return static_cast<int>(prices[4]);
        default: return 0;
    }
}

bool NetPlayer::justMoneyCanSend(int giftType) {
    const gameData* data = gameData::sharedGameData();
    const int room = data->inTournament ? 0 : data->room_id;
    if (room < 0 || room >= _LOGININ_INFO::kRooms) return false;
    // The sender must keep the room's minimum after paying. With a price of 500 and a minimum of
    // 1000, 1500 coins are enough and 1499 are not. The 64-bit start keeps the sum from
    // overflowing an int.
    const std::int64_t needed = std::int64_t{getgiftPrice(giftType, room)} + ownLoginInfo().min_inroom_coin[room];
    return ownLoginInfo().coin >= needed;
}

// The division drops the fraction: 2 wins and 1 loss give 200 / 3, shown as 66%. Without any games
// the text is a plain 0, which also avoids dividing by zero.
std::string NetPlayer::winRateText(std::int64_t wins, std::int64_t losses) {
    if (wins + losses <= 0) return "0";
    return std::to_string(wins * 100 / (wins + losses)) + "%";
}

std::string NetPlayer::shownName(const std::string& nickname) {
    // The name is shortened in its u2a form and converted back afterwards, as the labels take the
    // a2u form.
    return Util::a2u(Global::abbreviate(Util::u2a(nickname), kNameCharacters, "..."));
}

bool NetPlayer::isOwnCard() const { return cardPlayer.userId == ownLoginInfo().user_id; }

// Meant to be called once per card, since the pages are added and not replaced. A null player
// leaves the card without pages.
void NetPlayer::setPlayerInfo(const playerInfo* player) {
    if (!player) return;
    // The values are matched to the fields of Shown by position. Neighbours of the same kind, such
    // as win and fail, could be swapped without an error, so both orders have to change together.
    cardPlayer = Shown{player->user_id, player->image_id, player->nickname, player->sex, player->coins, player->ingots,
                       player->phone_vouchers, player->win, player->fail, player->age, player->view_id, player->is_vip,
                       player->vip_level, player->addr, player->tel, player->note, player->giftNum};
    cardRoom = gameData::sharedGameData()->room_id;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The pages must exist before the build methods run, because these look them up by tag and use
    // them unchecked.
    for (int tag : {kProfilePage, kAssetsPage}) {
        engine::LayerColor* page = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, window.width, window.height);
        addChild(page, 1, tag);
    }
    buildProfile();
    buildAssets();
    // Comes last, since it hides the page that is not selected.
    setHeadMenu(0);
}

void NetPlayer::setHeadMenu(int selected) {
    // The bar is rebuilt at each change of tab, because the image of a tab is chosen when its item
    // is created. On the first call there is nothing to remove.
    removeChildByTag(kTabBar);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, window.width, window.height);
    addChild(bar, 2, kTabBar);
    engine::Menu* menu = cardMenu();
    const char* const captions[] = {"个人资料", "我的资产"};
    float width = 0;
    float height = 0;
    for (int tab = 0; tab < 2; ++tab) {
        const char* image = tab == selected ? "gameplayerinfo/bq.png" : "gameplayerinfo/bq1.png";
        engine::MenuItemSprite* item =
            Global::create(image, image, nullptr, engine::menuCallback(this, &NetPlayer::onChosePlayerInfo), kMenuItemShrink);
        if (!item) continue;
        // The tag is the tab's index; onChosePlayerInfo hands it back to setHeadMenu.
        item->setTag(tab);
        engine::LabelTTF* caption = engine::LabelTTF::create(Util::a2u(captions[tab]), kFont, 22);
        width = item->getContentSize().width;
        height = item->getContentSize().height;
        caption->setPosition(width / 2, height / 2);
        item->addChild(caption);
        menu->addChild(item);
    }
    menu->alignItemsHorizontallyWithPadding(5);
    menu->setContentSize(engine::Size(2 * width, height));
    menu->setPosition(310, 408);
    bar->addChild(menu);
    if (engine::Node* profile = getChildByTag(kProfilePage)) profile->setVisible(selected == 0);
    if (engine::Node* assets = getChildByTag(kAssetsPage)) assets->setVisible(selected == 1);
}

void NetPlayer::onChosePlayerInfo(engine::Ref* sender) {
    if (auto* item = dynamic_cast<engine::Node*>(sender)) setHeadMenu(item->getTag());
}

engine::Node* NetPlayer::headOn(engine::Node* page) {
    const engine::Vec2 at(210, 305);
    if (PersonImage* head = PersonImage::create()) {
        head->updateImage(cardPlayer.imageId, cardPlayer.sex, cardPlayer.userId, cardPlayer.viewId, false);
        const engine::Size size = head->getContentSize();
        // A picture without a size is left unscaled, which avoids a division by zero.
        if (size.width > 0 && size.height > 0) {
            // The scale is cut to two decimals, so the picture never exceeds the frame: a width of
            // 92 gives 1.3043, cut to 1.30, and is drawn 119.6 wide. Width and height are scaled
            // separately, so a picture that is not square is stretched.
            head->setScaleX(std::floor(120 / size.width * 100) / 100);
            head->setScaleY(std::floor(120 / size.height * 100) / 100);
        }
        head->setPosition(at);
        page->addChild(head);
    }
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create("rankAndTask/headBg.png");
    if (!frame) return nullptr;
    frame->setCapInsets(engine::Rect(5, 5, 5, 5));
    frame->setPreferredSize(engine::Size(120, 120));
    frame->setPosition(at);
    // Added after the picture, so that the frame is drawn over its edges.
    page->addChild(frame);
    if (cardPlayer.vip) {
        if (engine::Sprite* badge = NetGameHelp::initVipSprite(cardPlayer.vipLevel)) {
            const engine::Size size = badge->getContentSize();
            // Half the badge's size from the right and bottom edges puts it exactly into the lower
            // right corner.
            badge->setPosition(frame->getContentSize().width - size.width * 0.5f, size.height * 0.5f);
            frame->addChild(badge);
        }
    }
    return frame;
}

void NetPlayer::buildProfile() {
    engine::Node* page = getChildByTag(kProfilePage);
    headOn(page);
    const float x = 290;
    row(page, "昵称:", shownName(cardPlayer.nickname), x, 340);
    row(page, "头衔:", Util::a2u(Global::GetRank(Global::GetUserPosition(cardPlayer.coins))), x, 315);
    row(page, "性别:", Util::a2u(cardPlayer.sex != 0 ? "男" : "女"), x, 290);
    row(page, "年龄:", std::to_string(cardPlayer.age), 450, 290);
    // Two ints with signs, the slash and the terminator need at most 24 characters.
    char record[32];
    std::snprintf(record, sizeof record, "%d/%d", cardPlayer.win, cardPlayer.fail);
    row(page, "胜负:", record, x, 265);
    row(page, "胜率", winRateText(cardPlayer.win, cardPlayer.fail), 450, 265);
    row(page, "联系地址:", cardPlayer.addr, x, 240);
    row(page, "联系方式:", cardPlayer.tel, x, 215);
    row(page, "个性签名:", cardPlayer.note, x, 190);

    const bool own = isOwnCard();
    if (engine::MenuItemSprite* add = Global::create("gameplayerinfo/jhy.png", engine::menuCallback(this, &NetPlayer::addFriend),
                                                     kMenuItemGrow)) {
        // On the player's own card the button stays visible but cannot be pressed.
        add->setEnabled(!own);
        engine::Menu* menu = cardMenu();
        menu->addChild(add);
        menu->setPosition(610, 335);
        page->addChild(menu);
    }
    engine::Sprite* gifts = engine::Sprite::create("gameplayerinfo/bj1.png");
    // Without this panel the balances and the gift buttons are left out too; the rows above
    // remain.
    if (!gifts) return;
    gifts->setPosition(398, 135);
    page->addChild(gifts);
    if (engine::Sprite* coin = engine::Sprite::create("tankuang/jb.png")) {
        coin->setAnchorPoint(engine::Vec2(0, 0));
        coin->setPosition(154, 213);
        page->addChild(coin);
        text(page, NetGameHelp::getcoinFormat(cardPlayer.coins), 154 + coin->getContentSize().width + 5, 218)->setColor(kYellow);
    }
    if (engine::Sprite* ingot = engine::Sprite::create("shopping/yb.png")) {
        ingot->setScale(0.75f);
        ingot->setAnchorPoint(engine::Vec2(0, 0));
        ingot->setPosition(154, 190);
        page->addChild(ingot);
        // The content size ignores the scale, so the width is multiplied by it: an icon 40 wide
        // takes up 30, and its text starts at 154 + 30 + 5 = 189.
        text(page, std::to_string(cardPlayer.ingots), 154 + ingot->getContentSize().width * 0.75f + 5, 190)->setColor(kYellow);
    }
    const int priceRoom = gameData::sharedGameData()->inTournament ? kTournamentPriceRoom : cardRoom;
    engine::Menu* menu = cardMenu();
    for (const GiftButton& button : kGiftButtons) {
        engine::MenuItemSprite* item = Global::create("gameplayerinfo/cn1.png", "gameplayerinfo/cn2.png", nullptr,
                                                      engine::menuCallback(this, &NetPlayer::sendGift), kMenuItemShrink);
        if (!item) continue;
        item->setTag(button.type);
        item->setEnabled(!own);
        const engine::Size size = item->getContentSize();
        if (engine::Sprite* icon = engine::Sprite::create(button.icon)) {
            icon->setPosition(size.width * 0.5f, size.height * 2 / 3);
            item->addChild(icon);
        }
        char price[32];
        std::snprintf(price, sizeof price, "%d金币", getgiftPrice(button.type, priceRoom));
        engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(price), kFont, 18);
        label->setColor(kYellow);
        label->setPosition(size.width * 0.5f, size.height / 5);
        item->addChild(label);
        menu->addChild(item);
    }
    menu->alignItemsHorizontallyWithPadding(5);
    menu->setContentSize(engine::Size(537, 96));
    // The menu is a child of the gift panel, so its position is relative to the panel and centres
    // it there.
    menu->setPosition(gifts->getContentSize().width / 2, gifts->getContentSize().height / 2);
    gifts->addChild(menu);
}

void NetPlayer::buildAssets() {
    engine::Node* page = getChildByTag(kAssetsPage);
    headOn(page);
    float y = 335;
    // `y` is captured by reference and moves down just after a drawn row, so a missing icon leaves
    // no gap. With all icons present the rows stand at 335, 295 and 255.
    auto asset = [&](const char* image, float scale, const std::string& value) {
        engine::Sprite* icon = engine::Sprite::create(image);
        if (!icon) return;
        icon->setScale(scale);
        icon->setAnchorPoint(engine::Vec2(0, 0));
        icon->setPosition(276, y);
        page->addChild(icon);
        text(page, value, 276 + icon->getContentSize().width * scale + 10, y, 20);
        y -= 40;
    };
    asset("shopping/yb.png", 1, std::to_string(cardPlayer.ingots));
    asset("tankuang/jb.png", 1.2f, NetGameHelp::getcoinFormat(cardPlayer.coins));
    asset("shopping/gift_6.png", 0.5f, std::to_string(cardPlayer.vouchers));
    struct Slot {
        float x;
        const char* image;
        float scale;
        int type;
    };
    const Slot slots[] = {{188, "shopping/gift_3.png", 0.8f, QZ_GIFT_TYPE_EGG},
                          {293, "shopping/kis.png", 1, QZ_GIFT_TYPE_KISS},
                          {398, "shopping/gift_0.png", 0.6f, QZ_GIFT_TYPE_CAR},
                          {503, "shopping/gift_1.png", 0.6f, QZ_GIFT_TYPE_PLANE},
                          {608, "shopping/gift_2.png", 0.6f, QZ_GIFT_TYPE_HOUSE}};
    for (const Slot& slot : slots) {
        engine::Sprite* back = engine::Sprite::create("gameplayerinfo/cn2.png");
        if (!back) continue;
        back->setPosition(slot.x, 170);
        page->addChild(back);
        const engine::Size size = back->getContentSize();
        if (engine::Sprite* gift = engine::Sprite::create(slot.image)) {
            gift->setScale(slot.scale);
            gift->setPosition(size.width * 0.5f, size.height * 0.5f + 15);
            back->addChild(gift);
        }
        // Unlike the prices, the gift counts are indexed by the gift type itself, so the types
        // listed in `slots` must be valid indexes of `gifts`.
        engine::LabelTTF* count =
            engine::LabelTTF::create(std::to_string(cardPlayer.gifts[static_cast<std::size_t>(slot.type)]), kFont, 18);
        count->setPosition(size.width * 0.5f, size.height * 0.5f - 25);
        back->addChild(count);
    }
}

void NetPlayer::sendGift(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    // The buttons are disabled on an own card already; this keeps the rule here too, whoever calls
    // the method.
    if (!item || isOwnCard()) return;
    const int type = item->getTag();
    const bool affordable = justMoneyCanSend(type);
    // Logged before the balance decides, so attempts without enough coins are recorded as well.
    platform::Analytics::event("sendGift", {{"qztype", std::to_string(type)}, {"MoneyCanSend", affordable ? "1" : "0"}});
    if (!affordable) {
        if (Alert* alert = Alert::create()) {
            alert->setContent("金币不足");
            alert->setSureTile("确定");
            alert->bulidTheAlert();
            // Order 10 puts the alert above the pages at 1 and the tab bar at 2. The card stays
            // open behind it.
            addChild(alert, 10);
        }
        return;
    }
    Req_S_HOME_CLIENT_SEND_GIFT request;
    request.set_user_id(static_cast<unsigned>(ownLoginInfo().user_id));
    request.set_other_user_id(static_cast<unsigned>(cardPlayer.userId));
    request.set_gift_type(static_cast<QZ_GIFT_TYPE>(type));
    BSDSocketTest::sendMsg(SubCmd::SendGift, CommandTable::requestMain(SubCmd::SendGift), &request);
    close();
}

void NetPlayer::addFriend(engine::Ref*) {
    if (isOwnCard()) return;
    Req_S_SERVER_ADD_FRIEND request;
    request.set_user_id(static_cast<unsigned>(ownLoginInfo().user_id));
    request.set_friend_id(static_cast<unsigned>(cardPlayer.userId));
    BSDSocketTest::isContent = true;
    BSDSocketTest::sendMsg(SubCmd::AddFriend, CMD_GAME, &request);
    close();
}

void NetPlayer::close() {
    // Closed from inside its own touch or menu: it lives until the frame ends.
    retain();
    // The pool drops the extra reference later. A plain release here would let removeFromParent
    // destroy the card while one of its own methods is still running.
    autorelease();
    removeFromParent();
}

void NetPlayer::registerWithTouchDispatcher() {
    // The final `true` makes the card swallow the touches it claims, so they do not reach what
    // lies below it.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool NetPlayer::touchBegan(engine::Touch* touch, engine::Event*) {
    // Decided where the touch begins: the area covers x 130 to 680 and y 55 to 355, so a touch at
    // (100, 200) will close the card and one at (400, 200) will not. Dragging out of the area
    // afterwards does not close it.
    closeOnRelease = !engine::Rect(130, 55, 550, 300).containsPoint(touch->getLocation());
    return true;
}

void NetPlayer::touchEnded(engine::Touch*, engine::Event*) {
    // Closing waits for the release, so the whole touch still belongs to the card and its end does
    // not land on the scene below.
    if (closeOnRelease) close();
}
