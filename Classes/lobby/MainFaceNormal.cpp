/*
 * Shows the room-selection page and keeps its player counts current. Each tile leads into
 * MainFaceNew's room entry with the page acting as both layer and alert delegate. Timers send the
 * count request; the reply arrives as a notification, is written to the shared store, and the
 * labels are then redrawn from that store. The page listens for replies only between onEnter and
 * onExit.
 */
#include "lobby/MainFaceNormal.h"

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"
#include "lobby/GlobalRadio.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MainFaceNew.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "shop/ChargeFirst.h"
#include "widgets/Alert.h"
#include "ted.pb.h"

#include <new>

namespace {

constexpr float kOnlineInterval = 20;
constexpr float kBackSeconds = 0.5f;

struct Tile {
    const char* name;
    float x;
    float y;
};
// Indexed by room number, so the order must match the room tables used on entry. The tiles fill
// two columns, and the free sixth place gets a faded picture in init.
constexpr Tile kTiles[MainFaceNormal::kRoomCount] = {
    {"mainSub/xs.png", 250, 330}, {"mainSub/cj.png", 575, 330}, {"mainSub/zj.png", 250, 210},
    {"mainSub/gj.png", 575, 210}, {"mainSub/fh.png", 250, 90},
};

// The request carries no body, hence the null; the sub command says it all.
void sendOnlineRequest() {
    BSDSocketTest::sendMsg(SubCmd::OnlineCount, CommandTable::requestMain(SubCmd::OnlineCount), nullptr);
}

// The anchor picks the corner that stays put as the text grows: the count hangs from the top left,
// the minimum sits at the bottom left and the stake at the bottom right.
engine::LabelTTF* tileLabel(engine::Node* image, const std::string& gbk, engine::Vec2 anchor, engine::Vec2 position) {
    engine::LabelTTF* label = LobbyWidgets::label(gbk, 18);
    label->setColor(engine::Color3B{0, 0, 0});
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    image->addChild(label);
    return label;
}

}  // namespace

// The layer is returned autoreleased, so the caller must add it to a parent or retain it before
// the pool is drained. Deleting a null pointer after a failed allocation is harmless.
MainFaceNormal* MainFaceNormal::create() {
    auto* layer = new (std::nothrow) MainFaceNormal();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool MainFaceNormal::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTag(kTag);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* background = engine::Sprite::create("gameRunning/all_bg2.png")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background);
    }
    buildTopBar();
    engine::Menu* tiles = engine::Menu::create();
    // With the menu at the origin, the coordinates in kTiles are also positions on the layer.
    tiles->setPosition(0, 0);
    // Must come before the loop, since buildTile finds this menu by its tag.
    addChild(tiles, 1, kTilesMenuTag);
    for (int room = 0; room < kRoomCount; ++room) buildTile(room);
    if (engine::Sprite* sixth = engine::Sprite::create("mainSub/bsc_37.png")) {
        sixth->setOpacity(100);
        sixth->setPosition(580, 90);
        addChild(sixth);
    }
    // A repeating timer waits a full interval before its first call, so this one-off fetches
    // counts after half a second instead of 20. cocos2d keys timers by target and method, so the
    // two separate callbacks keep one timer from overwriting the other.
    scheduleOnce(&MainFaceNormal::reqTheOnlineNow, 0.5f);
    schedule(&MainFaceNormal::reqTheOnline, kOnlineInterval);
    return true;
}

void MainFaceNormal::buildTopBar() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    engine::Layer* bar = engine::Layer::create();
    bar->setContentSize(engine::Size(visible.width, 83));
    // Puts the bar's top edge on the top of the visible area: with origin 0 and a height of 480,
    // the bar starts at 397 and ends at 480.
    bar->setPosition(origin.x, origin.y + visible.height - 83);
    addChild(bar, 2, kTopBarTag);
    // The float literal keeps the half: 41.5, where integer division would give 41.
    const float middle = 83.0f / 2;
    for (const char* picture : {"mainSub/bsc_01.png", "mainSub/bsc_37.png"}) {
        if (engine::Sprite* sprite = engine::Sprite::create(picture)) {
            sprite->setPosition(visible.width / 2, middle);
            bar->addChild(sprite);
        }
    }
    engine::Sprite* backPressed = engine::Sprite::create("mainSub/bsc_26.png");
    if (backPressed) backPressed->setScale(1.02f);
    LobbyWidgets::addItemMenu(bar,
                              engine::MenuItemSprite::create(engine::Sprite::create("mainSub/bsc_26.png"), backPressed,
                                                             engine::menuCallback(this, &MainFaceNormal::backMainface)),
                              engine::Vec2(origin.x + 60, middle), engine::Menu::kDefaultPriority);
    if (engine::Sprite* frame = LobbyWidgets::ownHeadFrame(engine::Vec2(630 - origin.x, 45))) bar->addChild(frame);
    // The returned x is where the coin amount starts, to the right of the icon.
    const float coinX = LobbyWidgets::addNameAndCoinIcon(bar, 670 - origin.x, 680 - origin.x);
    engine::LabelTTF* coins = engine::LabelTTF::create(NetGameHelp::getcoinFormat(ownLoginInfo().coin), LobbyWidgets::kFont, 18);
    coins->setColor(engine::Color3B{255, 255, 0});
    coins->setAnchorPoint(engine::Vec2(0, 0.5f));
    coins->setPosition(coinX, 30);
    bar->addChild(coins, 1, kCoinLabelTag);
}

void MainFaceNormal::buildTile(int room) {
    const _LOGININ_INFO& info = ownLoginInfo();
    // A node can have one parent, so the normal and pressed images each need their own set of
    // labels. The pressed one is the same picture, 2% larger.
    engine::Sprite* images[2] = {engine::Sprite::create("mainSub/bsc_14.png"), engine::Sprite::create("mainSub/bsc_14.png")};
    // Without both images the room gets no tile; its label slots stay null and updateDetailOnline
    // skips them.
    if (images[0] == nullptr || images[1] == nullptr) return;
    images[1]->setScale(1.02f);
    NetDataManagement* store = NetDataManagement::shareDateMange();
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* image = images[i];
        image->setTag(i == 0 ? kTileNormalTag : kTilePressedTag);
        const engine::Size size = image->getContentSize();
        engine::LabelTTF* online = tileLabel(image, LobbyWidgets::format("%d人", store->roomOnlineCount[room]), engine::Vec2(0, 1),
                                             engine::Vec2(15, size.height - 3));
        online->setTag(kOnlineLabelTag);
        // Slots run in pairs per room: room 3's pressed image is 3 * 2 + 1 = 7, and
        // updateDetailOnline gets back to the room with 7 / 2 = 3. The images own the labels; the
        // array just points at them.
        onlineLabels_[static_cast<std::size_t>(room * 2 + i)] = online;
        if (engine::Sprite* name = engine::Sprite::create(kTiles[room].name)) {
            name->setPosition(size.width / 2, size.height / 2 + 15);
            image->addChild(name);
        }
        tileLabel(image, LobbyWidgets::format("%d金币准入", info.min_inroom_coin[room]), engine::Vec2(0, 0), engine::Vec2(15, 5));
        tileLabel(image, LobbyWidgets::format("底注:%d", info.ante_room_coin[room]), engine::Vec2(1, 0),
                  engine::Vec2(size.width - 10, 5));
    }
    // The room is captured by value, because the callback runs long after the loop in init has
    // ended.
    engine::MenuItemSprite* tile = engine::MenuItemSprite::create(images[0], images[1], [this, room](engine::Ref*) {
        MainFaceNew::roomEntry(this, this, true, room);
    });
    tile->setPosition(kTiles[room].x, kTiles[room].y);
    tile->setTag(room);
    getChildByTag(kTilesMenuTag)->addChild(tile);
}

void MainFaceNormal::updateDetailOnline() {
    const NetDataManagement* store = NetDataManagement::shareDateMange();
    for (std::size_t i = 0; i < onlineLabels_.size(); ++i) {
        // setString needs the text converted by Util::a2u here, whereas LobbyWidgets::label is
        // handed the unconverted text.
        if (onlineLabels_[i]) onlineLabels_[i]->setString(Util::a2u(LobbyWidgets::format("%d人", store->roomOnlineCount[i / 2])));
    }
}

// Serves both the back button and the back key, which passes null for the unused argument.
void MainFaceNormal::backMainface(engine::Ref*) {
    GlobalRadio::set_scene_flag(1);
    engine::Director::getInstance()->replaceScene(engine::TransitionFadeTR::create(kBackSeconds, MainFaceNew::createScene()));
}

void MainFaceNormal::reqTheOnlineNow(float) { sendOnlineRequest(); }

void MainFaceNormal::reqTheOnline(float) { sendOnlineRequest(); }

void MainFaceNormal::bugCoinToGame(int kind) { MainFaceNew::offerQuickBuy(this, this, kind); }

void MainFaceNormal::showAlert(const char* text) {
    if (Alert* alert = Alert::createMessage(text, kReenterAlertTag, this, true)) addChild(alert);
}

// The entry type is set before the range check, so it changes even for a room outside 0 to 4.
void MainFaceNormal::gameNoMoneyBack(int room) {
    ChargeFirst::setEntryType(0);
    if (room < 0 || room >= kRoomCount) return;
    MainFaceNew::roomEntry(this, this, true, room);
}

// The shared room alerts get the first look at the tag. Tag 5 ends the game if they did not claim
// it.
void MainFaceNormal::touchInSureButton(int tag) {
    if (MainFaceNew::answerRoomAlert(this, this, tag)) return;
    if (tag == 5) engine::Director::getInstance()->end();
}

void MainFaceNormal::onEnter() {
    Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, &MainFaceNormal::NetInfoCallBack, TreatyAnalysis::kNotification);
}

// Undoes onEnter's registration; a layer that left the stage would otherwise still be called for
// incoming messages.
void MainFaceNormal::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    Layer::onExit();
}

// Other message types arrive through the same notification and are skipped. A reply that fails to
// parse leaves the old counts in place. Storing comes before the redraw, because the labels read
// from the store.
void MainFaceNormal::NetInfoCallBack(engine::Ref* object) {
    const MsgBuffer* frame = &MsgBufferNotice::of(object);
    if (frame->m_type != SubCmd::OnlineCount) return;
    Ans_GAME_ONLINE answer;
    if (!ReceivedMessage::parse(*frame, answer)) return;
    NetGameHelp::storeOnlineCounts(answer);
    updateDetailOnline();
}
