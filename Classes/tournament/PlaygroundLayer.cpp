/*
 * Shows the scrolling list of tournament matches and turns a tap on a tile into a seat request or
 * a refusal popup. Initialisation requests the match list behind a spinner; the manager stores the
 * answer and calls buildTiles, which swaps the spinner for the grid. One index ties the parts
 * together: it is the place in the match list, the tile's child tag, and the offset from
 * kFirstRoom for both the room id and the online count. Requests go out from here, but their
 * answers return through the manager, which finds the open list by its static pointer.
 */
#include "tournament/PlaygroundLayer.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/Transition.h"
#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNew.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "platform/Analytics.h"
#include "shop/QuickBuyLayer.h"
#include "tournament/ApplyLayer.h"
#include "tournament/ClosingLayer.h"
#include "tournament/PlaygroundManage.h"
#include "tournament/PlaygroundRank.h"
#include "tournament/TournamentWidgets.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/PersonImage.h"
#include "ted.pb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>

PlaygroundLayer* PlaygroundLayer::pPlaygroundLayer = nullptr;

namespace {

constexpr float kOnlineInterval = 20;
constexpr float kBackSeconds = 0.5f;
constexpr float kHeaderBand = 85;
// Added to a tile's scale on press and subtracted on release, so both places must use the same
// amount.
constexpr float kPressScale = 0.02f;
// How far a finger may drift on either axis before the touch stops counting as a tap and is taken
// as scrolling.
constexpr float kMoveSlop = 20;
constexpr float kGridWidth = 800;

// For requests without a body; the main command is looked up from the sub command.
void sendBodiless(int sub) { BSDSocketTest::sendMsg(sub, CommandTable::requestMain(sub), nullptr); }

// A closed match shows 0 whatever count is stored for its room. Index 3 reads the count of room
// 103.
std::string onlineText(const QZMatchProto::MatchInfo& match, int index) {
    const int count = match.isopen() != 0 ? NetDataManagement::shareDateMange()->roomOnlineCount[PlaygroundLayer::kFirstRoom + index] : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%d人", count);
    return text;
}

// The coin pack the quick-buy popup offers for a shortfall.
int packForShortfall(unsigned shortfall) {
    // Both limits are inclusive: a shortfall of 60000 gives pack 1, 60001 gives pack 2 and 100001
    // gives pack 3.
    if (shortfall <= 60000) return 1;
    if (shortfall <= 100000) return 2;
    return 3;
}

}  // namespace

// Registers before initLayer runs; if that fails, createLayer deletes the layer and the destructor
// takes the pointer back.
PlaygroundLayer::PlaygroundLayer() { pPlaygroundLayer = this; }

PlaygroundLayer::~PlaygroundLayer() {
    // A newer list may have registered itself before this one is destroyed, and its pointer must
    // survive.
    if (pPlaygroundLayer == this) pPlaygroundLayer = nullptr;
}

PlaygroundLayer* PlaygroundLayer::createLayer() {
    auto* layer = new (std::nothrow) PlaygroundLayer();
    if (layer && layer->initLayer()) {
        // Only a fully initialised layer enters the autorelease pool; a failed one is still owned
        // here and is deleted directly.
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* PlaygroundLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    // The scene is returned even when the list cannot be built, and is then empty.
    if (PlaygroundLayer* layer = createLayer()) scene->addChild(layer);
    return scene;
}

float PlaygroundLayer::viewHeight() {
    engine::Director* director = engine::Director::getInstance();
    // The origin is subtracted twice, once for each end of the screen. A visible height of 480
    // with an origin of 0 leaves 395. The hit test in touchBegan uses the same height as the
    // scroll view, so the two agree on where the grid ends.
    return director->getVisibleSize().height - 2 * director->getVisibleOrigin().y - kHeaderBand;
}

bool PlaygroundLayer::initLayer() {
    if (!LayerColor::init()) return false;
    // Creates the manager if there is none yet, so that its observer is in place before the match
    // list is requested below.
    PlaygroundManage::sharedPlayGroundManage();
    // Creation resets this to 0, so an opener coming from the task screen has to set it to 1
    // afterwards.
    fromTask = 0;
    scrollView = nullptr;
    container = nullptr;
    levelNum = 0;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* background = engine::Sprite::create("gameRunning/all_bg2.png")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background);
    }
    buildHeader();
    loadingSprite = engine::Sprite::create("loading.png");
    if (loadingSprite) {
        loadingSprite->setPosition(400, 240);
        loadingSprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 90)));
        addChild(loadingSprite);
    }
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    if (engine::MenuItemSprite* back = TournamentWidgets::backButton(0, engine::menuCallback(this, &PlaygroundLayer::menuCallback))) {
        menu->addChild(back);
    }
    addChild(menu);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    sendBodiless(SubCmd::MatchList);
    // The first tick comes only after a full interval; buildTiles asks for the counts itself so
    // that new tiles need not wait for it.
    schedule(&PlaygroundLayer::reqTheOnline, kOnlineInterval);
    return true;
}

void PlaygroundLayer::buildHeader() {
    engine::Sprite* header = TournamentWidgets::addHeader(this);
    // Without the header sprite there is no coin label either; updateMoneyUI copes with both being
    // absent.
    if (header == nullptr) return;
    header->setTag(kHeaderTag);
    const engine::Size size = header->getContentSize();
    if (engine::Sprite* title = engine::Sprite::create("mainSub/bsc_23.png")) {
        title->setPosition(size.width / 2, size.height / 2);
        header->addChild(title);
    }
    const engine::Director* director = engine::Director::getInstance();
    // Measured from the right edge: a window 800 wide with an origin of 0 puts the frame at 608
    // and the name at 650.
    const float frameX = director->getWinSize().width - director->getVisibleOrigin().x - 42 - 150;
    const _LOGININ_INFO& info = ownLoginInfo();
    if (engine::Sprite* frame = engine::Sprite::create("mainfaceNew/headb.png")) {
        frame->setPosition(frameX, 48);
        header->addChild(frame);
        const engine::Size frameSize = frame->getContentSize();
        if (PersonImage* head = PersonImage::create()) {
            head->updateImage(info.image_id, info.sex, info.user_id, PersonImage::kNoSeat, false);
            const engine::Size headSize = head->getContentSize();
            // Guards the divisions below. The head is fitted to 60 x 60 whatever its own size, so
            // a width of 120 gets a scale of 0.5.
            if (headSize.width > 0 && headSize.height > 0) {
                head->setScaleX(60 / headSize.width);
                head->setScaleY(60 / headSize.height);
            }
            head->setPosition(frameSize.width / 2, frameSize.height / 2);
            frame->addChild(head);
        }
        if (info.is_vip) {
            if (engine::Sprite* badge = NetGameHelp::initVipSprite(ServerNumbers::clampedTo<int>(info.vip_level))) {
                // Anchored at its lower right corner, so the badge stays inside the frame's corner
                // whatever its size.
                badge->setAnchorPoint(engine::Vec2(1, 0));
                badge->setPosition(frameSize.width, 0);
                frame->addChild(badge);
            }
        }
    }
    TournamentWidgets::place(header, TournamentWidgets::label(TournamentWidgets::shownName(), 20),
                             engine::Vec2(frameX + 42, 58), engine::Vec2(0, 0.5f));
    if (engine::Sprite* icon = engine::Sprite::create("tankuang/jb.png")) {
        icon->setPosition(frameX + 42, 28);
        header->addChild(icon);
    }
    engine::LabelTTF* coins = engine::LabelTTF::create(NetGameHelp::getcoinFormat(info.coin), "Helvetica-Bold", 20);
    coins->setColor(engine::Color3B{255, 255, 0});
    coins->setPosition(frameX + 62, 30);
    header->addChild(coins, 0, kCoinLabelTag);
}

void PlaygroundLayer::buildTiles() {
    const QZMatchProto::Ans_S_GET_MATCH_INFO& list = PlaygroundManage::sharedPlayGroundManage()->matchInfo;
    // Clearing the pointer makes isLoading false. That keeps a second match list answer from
    // building another grid on top of this one, and it lets touchBegan start to look for tiles.
    if (loadingSprite) {
        loadingSprite->removeFromParent();
        loadingSprite = nullptr;
    }
    // The cap keeps the highest room id at 100 + 10 = 110.
    const int n = std::min(list.match_info_size(), kMaxTiles);
    levelNum = n;
    // Two tiles to a row, rounded up: 5 matches give 4 / 2 + 1 = 3 rows, 348 high. An empty list
    // still gets one row, because -1 / 2 truncates to 0.
    const float rowsHeight = static_cast<float>((n - 1) / 2 + 1) * kRowHeight;
    container = engine::LayerColor::create(engine::Color4B{255, 0, 0, 0}, kGridWidth, rowsHeight);
    scrollView = engine::ScrollView::create(engine::Size(kGridWidth, viewHeight()), container);
    scrollView->setContentSize(engine::Size(kGridWidth, rowsHeight));
    scrollView->setPosition(0, engine::Director::getInstance()->getVisibleOrigin().y);
    scrollView->setDirection(engine::ScrollViewDirection::Vertical);
    addChild(scrollView);
    for (int i = 0; i < n; ++i) {
        const QZMatchProto::MatchInfo& match = list.match_info(i);
        engine::Sprite* tile = engine::Sprite::create("mainSub/bsc_14.png");
        // A skipped tile leaves a gap in the tags, which is why the lookups by tag elsewhere
        // accept null.
        if (tile == nullptr) continue;
        tile->setAnchorPoint(engine::Vec2(0, 0));
        const int w = static_cast<int>(tile->getContentSize().width);
        const int h = static_cast<int>(tile->getContentSize().height);
        // For a tile 380 wide the margin is (800 - 700) / 3 = 33, which puts the left column at x
        // = 33 and the right one at 66 + 320 = 386.
        const int margin = (800 - 2 * (w - 30)) / 3;
        const int x = i % 2 == 0 ? margin : 2 * margin + (w - 60);
        // The y axis points up, so the first row gets the largest y: with 5 matches tile 0 lies at
        // 232 and tile 4 at 0.
        tile->setPosition(static_cast<float>(x), static_cast<float>(((n - 1) / 2 - i / 2) * kRowHeight));
        container->addChild(tile, 0, i);

        engine::LabelTTF* title = Global::textAddShadow(match.match_title(), TournamentWidgets::kFont, 24,
                                                        engine::Color3B::WHITE, 1, 255);
        TournamentWidgets::place(tile, title, engine::Vec2(w / 2.0f, h - 40.0f));
        engine::LabelTTF* cost = TournamentWidgets::label("报名:" + TournamentWidgets::costText(match), 18);
        cost->setColor(engine::Color3B{18, 30, 0});
        TournamentWidgets::place(tile, cost, engine::Vec2(10, 32), engine::Vec2(0, 0.5f));
        engine::LabelTTF* online = TournamentWidgets::label(onlineText(match, i), 20);
        online->setColor(engine::Color3B{75, 107, 3});
        online->setTag(kOnlineLabelTag);
        TournamentWidgets::place(tile, online, engine::Vec2(20, h - 15.0f), engine::Vec2(0, 0.5f));
        // The server's condition text is shown only for an open match; a closed one gets a fixed
        // notice.
        engine::LabelTTF* condition = match.isopen() != 0 ? TournamentWidgets::serverLabel(match.match_condition(), 18)
                                                          : TournamentWidgets::label("暂未开启", 18);
        condition->setColor(engine::Color3B{18, 30, 0});
        TournamentWidgets::place(tile, condition, engine::Vec2(w - 10.0f, 32), engine::Vec2(1, 0.5f));
    }
    // Brings the top row to the top of the view. With 11 matches the grid is 696 high, so a view
    // of 395 needs an offset of -301; an offset of 0 would show the bottom rows first.
    scrollView->setContentOffset(engine::Vec2(0, viewHeight() - rowsHeight));
    reqTheOnline(0);
}

void PlaygroundLayer::updateDetailOnline() {
    MyLog("PlaygroundLayer::updateDetailOnline start", "levelNum=", levelNum);
    const QZMatchProto::Ans_S_GET_MATCH_INFO& list = PlaygroundManage::sharedPlayGroundManage()->matchInfo;
    // Counts can arrive before the tiles exist, when container is still null. The list size is
    // checked as well as levelNum because the manager may have stored a newer, shorter list
    // without rebuilding the tiles.
    for (int i = 0; container && i < levelNum && i < list.match_info_size(); ++i) {
        engine::Node* tile = container->getChildByTag(i);
        auto* label = dynamic_cast<engine::LabelTTF*>(tile ? tile->getChildByTag(kOnlineLabelTag) : nullptr);
        if (label) label->setString(Util::a2u(onlineText(list.match_info(i), i)));
    }
    MyLog("PlaygroundLayer::updateDetailOnline end", "", 0);
}

void PlaygroundLayer::updateMoneyUI() {
    engine::Node* header = getChildByTag(kHeaderTag);
    // A dynamic_cast of null yields null, so a missing header and a missing label end in the same
    // check.
    auto* coins = dynamic_cast<engine::LabelTTF*>(header ? header->getChildByTag(kCoinLabelTag) : nullptr);
    if (coins) coins->setString(NetGameHelp::getcoinFormat(ownLoginInfo().coin));
}

void PlaygroundLayer::reqTheOnline(float) { sendBodiless(SubCmd::OnlineCount); }

// Claims the touch in every case, even when no tile is hit. Resetting both fields first lets
// touchEnded tell such a touch from a real press.
bool PlaygroundLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    pressedIndex = -1;
    pressed = false;
    if (container == nullptr || loadingSprite != nullptr) return true;
    const engine::Vec2 location = touch->getLocation();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Tiles scrolled up behind the header are still children of the container, so a touch outside
    // the grid's band must be ruled out before the search.
    if (!engine::Rect(0, 0, visible.width, viewHeight()).containsPoint(location)) return true;
    // Tile positions are relative to the container, so converting the point accounts for the
    // current scroll offset.
    const engine::Vec2 point = container->convertToNodeSpace(location);
    for (int i = 0; i < levelNum; ++i) {
        engine::Node* tile = container->getChildByTag(i);
        if (tile == nullptr) continue;
        const engine::Size size = tile->getContentSize();
        // Tiles are anchored at their lower left corner, so their position is the corner of the
        // rectangle.
        const engine::Rect bounds(tile->getPositionX(), tile->getPositionY(), size.width * tile->getScaleX(),
                                  size.height * tile->getScaleY());
        if (!bounds.containsPoint(point)) continue;
        pressedIndex = i;
        tile->setScale(tile->getScale() + kPressScale);
        pressed = true;
        touchStart = location;
        break;
    }
    return true;
}

void PlaygroundLayer::touchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 location = touch->getLocation();
    if (std::fabs(location.x - touchStart.x) > kMoveSlop || std::fabs(location.y - touchStart.y) > kMoveSlop) {
        // Drops the tap but keeps pressedIndex, which touchEnded needs to shrink the tile again.
        // Moving back to the start does not revive the tap.
        pressed = false;
    }
}

void PlaygroundLayer::touchEnded(engine::Touch*, engine::Event*) {
    if (container == nullptr || pressedIndex < 0) return;
    // Comes before the test of pressed, so that a tile that was dragged also returns to its old
    // scale.
    if (engine::Node* tile = container->getChildByTag(pressedIndex)) tile->setScale(tile->getScale() - kPressScale);
    if (!pressed) return;
    MyLog("PlaygroundLayer::ccTouchEnded selectIndex= ", "", pressedIndex);
    onClick(pressedIndex);
}

// Works through every check on each call, because the quick-buy popup calls it again for the same
// tile. The room and the selected index are stored before the checks, so a refused tap changes
// them too.
void PlaygroundLayer::onClick(int index) {
    PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    const QZMatchProto::MatchInfo* match = manager->match(index);
    if (match == nullptr || index >= kMaxTiles) return;
    const int room = kFirstRoom + index;
    gameData::sharedGameData()->room_id = room;
    manager->selectIndex = index;
    const _LOGININ_INFO& info = ownLoginInfo();
    std::string tip;
    std::string costType = "0";
    // A negative balance counts as 0; converted directly to unsigned it would become a huge number
    // and pass the cost check.
    const unsigned coins = static_cast<unsigned>(std::max(info.coin, 0));
    if (match->cost_type() == 1 && coins < match->cost()) {
        tip = "金币不够";
        costType = "1";
    } else if (match->cost_type() == 2 && info.charge_num < match->cost()) {
        tip = "话费券不够";
        costType = "2";
    }
    // Tested last so that it overrides a shortfall: a player short of coins who taps a closed
    // match is told that it is closed and is not offered coins.
    if (match->isopen() == 0) {
        tip = "暂未开启，敬请期待……";
        costType = "3";
    }
    // Reported for accepted and refused taps alike; cost_type is "0" when nothing stood in the
    // way.
    platform::Analytics::event("Playground", {{"room_id", std::to_string(room)},
                                              {"selectIndex", std::to_string(index)},
                                              {"cost_type", costType}});
    // An empty tip means that no check refused. The list stays as it is, and the manager handles
    // the answer to the seat request.
    if (tip.empty()) {
        Req_S_PDK_HOME_USERDOWN sitDown;
        sitDown.set_room_id(static_cast<E_GAME_ROOM>(room));
        BSDSocketTest::sendMsg(SubCmd::SitDown, CommandTable::requestMain(SubCmd::SitDown), &sitDown);
        return;
    }
    if (costType == "1") {
        // The subtraction cannot wrap, since this branch is reached only when coins is below the
        // cost. A cost of 100000 with 30000 coins is short by 70000 and selects pack 2.
        QuickBuyLayer* popup = QuickBuyLayer::create(packForShortfall(match->cost() - coins), 0, false);
        if (popup == nullptr) return;
        engine::RefPtr<PlaygroundLayer> list(this);
        popup->setDelegate([list, index] { list->onClick(index); });
        popup->setContent("您的金币不足以进入该比赛场，");
        addChild(popup, TournamentWidgets::kPopupZOrder);
        return;
    }
    // The tag lets the back key find this alert and close it before it leaves the list.
    if (Alert* alert = Alert::createMessage(tip, kRefusalAlertTag, nullptr)) addChild(alert, TournamentWidgets::kPopupZOrder);
}

void PlaygroundLayer::menuCallback(engine::Ref*) {
    // From the lobby the scene changes at once. From the task screen only a request is sent, and
    // the scene changes when the manager receives the task states.
    if (fromTask == 0) {
        GlobalRadio::set_scene_flag(1);
        engine::Director::getInstance()->replaceScene(engine::TransitionFadeTR::create(kBackSeconds, MainFaceNew::createScene()));
        return;
    }
    Req_S_ZJH_CLIENT_TASK_CHECK request;
    request.set_user_id(static_cast<unsigned>(NetDataManagement::shareDateMange()->selfUserId));
    BSDSocketTest::sendMsg(SubCmd::TaskCheck, CommandTable::requestMain(SubCmd::TaskCheck), &request);
}

void PlaygroundLayer::keyBackClicked() {
    // While one of these panels exists the key does nothing here, so one press cannot also leave
    // the list underneath.
    if (ApplyLayer::pApplyLayer || ClosingLayer::pClosingLayer || PlaygroundRank::pPlaygroundRank) return;
    if (engine::Node* alert = getChildByTag(kRefusalAlertTag)) {
        alert->removeFromParent();
        return;
    }
    // The null sender is fine because menuCallback ignores its argument.
    menuCallback(nullptr);
}
