/*
 * Shows the ranking lists, one list at a time, chosen by a kind (rankType) and a scope
 * (rankScope). Each choice in the header runs reqTheRankType, which clears the screen, shows a
 * spinner and sends the request whose number subOf derives from the two. The answer comes back as
 * a notification to handleMessageLogin, is decoded into a Ranking and then fills the player's own
 * strip and the scrolling list. The strip, the list and its container are created once in init and
 * only refilled afterwards, so init has to build them before the first request.
 */
#include "lobby/NetRank.h"

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "lobby/GlobalRadio.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MainFaceNew.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "tournament/PlaygroundLayer.h"
#include "widgets/NetPublic.h"
#include "widgets/Global.h"
#include "widgets/PersonImage.h"
#include "ted.pb.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

// Both tables are indexed by rankType and must keep the order of the header's titles in init.
constexpr const char* kRankName[] = {"金币:", "话费券:", "胜率:", "冠军数:"};
constexpr const char* kRankPng[] = {"rankAndTask/wyx.png", "rankAndTask/wyx.png", "rankAndTask/wyx.png",
                                    "rankAndTask/zz.png"};
// By sub - 812.
constexpr const char* kHints[] = {"(今日获得的金币数)", "(总金币数)", "(今日获得的话费券数)", "(总话费券数)",
                                  "(今日胜率，需至少游戏10局)", "(总胜率，需至少游戏50局)", "(今日获得冠军的次数)",
                                  "(获得冠军的总次数)"};
constexpr unsigned kLastPlace = 100;
constexpr float kRowHeight = 60;
constexpr float kListHeight = 1200;  // at least
// 283 - 1200, the view's height without a screen origin less the container's least height.
// Changing kListHeight means changing this too.
constexpr float kTopOffset = -917;    // the container's top at the view's top, at the least height
const engine::Color3B kValueColour{250, 240, 0};

std::string percent(unsigned value) {
    // Large enough for the longest unsigned value: ten digits, the percent sign and the
    // terminating zero take 12 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "%u%%", value);
    return text;
}

// The rows of an answer and its own value (coin format, or a percentage for the win rates).
template <class Answer, class Value>
NetRank::Ranking ranking(const Answer& answer, unsigned own, Value value, bool rate) {
    // `value` is a pointer to the getter of the row type, which lets one template serve rows with
    // coins, charges, rates and championships. Only the player's own number goes through the coin
    // format; the rows show plain digits.
    NetRank::Ranking shown;
    shown.place = answer.user_postion();
    shown.ownValue = rate ? percent(own) : NetGameHelp::getcoinFormat(own);
    for (const auto& row : answer.rank_info()) {
        shown.rows.emplace_back(row.user_name(), rate ? percent((row.*value)()) : std::to_string((row.*value)()));
    }
    return shown;
}

template <class Answer>
bool parseRank(const MsgBuffer& frame, Answer& answer) {
    // The place field is handed over as the presence check, as each of the ranking answers carries
    // one.
    return ReceivedMessage::parse(frame, answer, &Answer::has_user_postion);
}

bool readRanking(const MsgBuffer& frame, NetRank::Ranking& shown) {
    // Every ranking number has its own message type, so the frame's number decides how its bytes
    // are read. `shown` is assigned only after a successful parse and stays as it was when false
    // is returned.
    switch (frame.m_type) {
    case SubCmd::RankTodayCoin: {
        Ans_S_HOME_CLIENT_RANK_TODAY_COIN a;
        if (!parseRank(frame, a)) return false;
        shown = ranking(a, a.user_coin(), &RANK_INFO_NEW::coin, false);
        return true;
    }
    case SubCmd::RankTotalCoin: {
        Ans_S_HOME_CLIENT_RANK_TOTAL_COIN a;
        if (!parseRank(frame, a)) return false;
        // The player's own total is taken from the login record here; the other cases read it from
        // the answer.
        shown = ranking(a, static_cast<unsigned>(ownLoginInfo().coin), &RANK_INFO_NEW::coin, false);
        return true;
    }
    case SubCmd::RankCharge: {
        Ans_S_HOME_CLIENT_RANK_CHARGE a;
        if (!parseRank(frame, a)) return false;
        shown = ranking(a, a.user_charge(), &RANK_CHARGE_NEW::charge_num, false);
        return true;
    }
    case SubCmd::RankTotalCharge: {
        Ans_S_HOME_CLIENT_RANK_TOTAL_CHARGE a;
        if (!parseRank(frame, a)) return false;
        shown = ranking(a, a.user_charge(), &RANK_CHARGE_NEW::charge_num, false);
        return true;
    }
    case SubCmd::RankWinRate: {
        Ans_S_HOME_CLIENT_RANK_WINRATE a;
        if (!parseRank(frame, a)) return false;
        shown = ranking(a, a.user_rate(), &RANK_WINRATE_NEW::rate, true);
        return true;
    }
    case SubCmd::RankTotalWinRate: {
        Ans_S_HOME_CLIENT_RANK_TOTAL_WINRATE a;
        if (!parseRank(frame, a)) return false;
        shown = ranking(a, a.user_rate(), &RANK_WINRATE_NEW::rate, true);
        return true;
    }
    case SubCmd::RankMatch: {
        Ans_S_HOME_CLIENT_RANK_MATCH a;
        if (!parseRank(frame, a)) return false;
        shown = ranking(a, a.user_champion_num(), &RANK_MATCH_NEW::champion_num, false);
        return true;
    }
    case SubCmd::RankTotalMatch: {
        Ans_S_HOME_CLIENT_RANK_TOTAL_MATCH a;
        if (!parseRank(frame, a)) return false;
        shown = ranking(a, a.user_champion_num(), &RANK_MATCH_NEW::champion_num, false);
        return true;
    }
    default:
        return false;
    }
}

engine::LabelTTF* addLabel(engine::Node* parent, const std::string& utf8, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Color3B colour, int tag = -1) {
    // Expects UTF-8: the callers convert their own literals with Util::a2u and pass user names on
    // unchanged.
    engine::LabelTTF* label = engine::LabelTTF::create(utf8, LobbyWidgets::kFont, 20);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setColor(colour);
    parent->addChild(label, 0, tag);
    return label;
}

void addDivider(engine::Node* parent, float x) {
    if (engine::Sprite* line = engine::Sprite::create("mainSub/sc_18.png")) {
        // Centred on the parent's lower edge, so half of the line's thickness lies below it; only
        // the width is stretched.
        line->setPosition(x, 0);
        line->setScaleX(17.5f);
        parent->addChild(line);
    }
}

}  // namespace

NetRank* NetRank::create() {
    auto* layer = new (std::nothrow) NetRank();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool NetRank::init() {
    if (!Layer::init()) return false;
    // Asks for key events, so the layer can react to the device's keys as well as to touches.
    setKeypadEnabled(true);
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    addChild(engine::LayerColor::create(engine::Color4B(12, 87, 154, 255), window.width, window.height));

    // The fully transparent container holds the rows, while the scroll view is the window onto it.
    // The view ends at 283 - origin.y, exactly where the strip begins.
    container = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 800, kListHeight);
    rankListView = engine::ScrollView::create(engine::Size(800, 283 - origin.y), container);
    rankListView->setDirection(engine::ScrollViewDirection::Vertical);
    rankListView->setContentSize(engine::Size(800, kListHeight));
    rankListView->setPosition(0, 0);
    rankListView->setContentOffset(engine::Vec2(0, kTopOffset));
    addChild(rankListView);

    NetPublic* header = NetPublic::create();
    // Without the header there are no tabs and no parent for the strip, so the screen is given up
    // before any request is sent.
    if (header == nullptr) return false;
    header->setDelegate(this);
    // The position in this list becomes rankType through choseHeadMenu, so a reordered title would
    // select a different ranking.
    for (const char* title : {"金币排行榜", "话费排行榜", "胜率排行榜", "比赛排行榜"}) {
        header->headTitles->addObject(engine::String::create(title));
        header->headSelectedTitles->addObject(engine::String::create(title));
    }
    // Likewise the position here becomes rankScope: 0 for today, 1 for the total.
    for (const char* title : {"今日榜", "总榜"}) {
        header->subTitles->addObject(engine::String::create(title));
        header->subSelectedTitles->addObject(engine::String::create(title));
    }
    header->SetHeadTableSprite(0, "rankAndTask/hbg.png", "rankAndTask/nbg.png", engine::Vec2(510 - origin.x, 44),
                               engine::Size(600, 83));
    header->setIsSubHeadOne(true, 60);
    header->setHeadSubViewOne(0, "rankAndTask/hbg.png", "rankAndTask/nbg.png", engine::Vec2(origin.x + 150, 25),
                              engine::Size(200, 60));
    addChild(header, 1, kHeaderTag);

    engine::LabelTTF* hint = LobbyWidgets::label(kHints[0], 18);
    hint->setAnchorPoint(engine::Vec2(0, 0));
    hint->setPosition(origin.x + 280, 360 - origin.y);
    addChild(hint, 20, kHintTag);

    strip = engine::LayerColor::create(engine::Color4B(7, 66, 117, 255), window.width, 60);
    strip->setPosition(0, 283 - origin.y);
    // A child of the header, not of this layer, so its position is in the header's coordinates.
    // The pointer is kept for later refills.
    header->addChild(strip, 0, kStripTag);
    // Comes last because it uses the strip and the container without checking them.
    reqTheRankType();
    return true;
}

void NetRank::reqTheRankType() {
    // The old ranking is removed at once, so its rows are not seen under a newly chosen tab while
    // the answer is on its way.
    strip->removeAllChildrenWithCleanup(true);
    strip->setVisible(false);
    container->removeAllChildrenWithCleanup(true);
    // Two quick tab changes would otherwise leave two spinners, of which the answer removes one.
    if (getChildByTag(kSpinnerTag)) removeChildByTag(kSpinnerTag);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* spinner = engine::Sprite::create("loading.png")) {
        spinner->setPosition(window.width / 2, window.height / 2 - 40);
        // 90 degrees in half a second make a full turn every two seconds, repeated until the
        // spinner is removed.
        spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 90)));
        addChild(spinner, 30, kSpinnerTag);
    }
    Req_S_HOME_CLIENT_RANK_TODAY_COIN request;  // every ranking request is {user_id}
    request.set_user_id(ownLoginInfo().user_id);
    const int sub = subOf(rankType, rankScope);
    // The body is the same for each ranking; only the number says which one is wanted.
    BSDSocketTest::sendMsg(static_cast<unsigned>(sub), CommandTable::requestMain(sub), &request);
}

void NetRank::handleMessageLogin(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    // The notification also brings frames meant for other screens. This range check drops them and
    // keeps the index into kHints within its eight entries.
    if (frame.m_type < SubCmd::RankTodayCoin || frame.m_type > SubCmd::RankTotalMatch) return;
    // Done before decoding, so an unreadable answer ends the waiting too; the list and the strip
    // then stay empty.
    if (getChildByTag(kSpinnerTag)) removeChildByTag(kSpinnerTag);
    Ranking shown;
    if (!readRanking(frame, shown)) return;
    if (auto* hint = dynamic_cast<engine::LabelTTF*>(getChildByTag(kHintTag))) {
        hint->setString(Util::a2u(kHints[frame.m_type - SubCmd::RankTodayCoin]));
    }
    updateMyInfoRank(shown);
    createDetailView(shown);
}

void NetRank::updateMyInfoRank(const Ranking& shown) {
    strip->setVisible(true);
    strip->removeAllChildrenWithCleanup(true);
    const float centre = strip->getContentSize().height / 2;
    const int type = rankType;
    const _LOGININ_INFO& own = ownLoginInfo();
    char place[32];
    std::snprintf(place, sizeof place, "第%u名", shown.place);
    // Place 100 is still shown as a number, 101 and beyond as not ranked.
    addLabel(strip, Util::a2u(shown.place <= kLastPlace ? place : "未上榜"), engine::Vec2(0.5f, 0.5f),
             engine::Vec2(60, centre), engine::Color3B{63, 249, 62}, kPlaceTag);

    if (engine::Sprite* frame = engine::Sprite::create("rankAndTask/headBg.png")) {
        frame->setScale(0.9f);
        frame->setPosition(160, centre);
        if (PersonImage* head = PersonImage::create()) {
            head->updateImage(own.image_id, own.sex, own.user_id, PersonImage::kNoSeat, false);
            head->scaleTo(50);
            head->setPosition(160, centre);
            // Added before the frame, so at equal z-order the frame is drawn over the portrait's
            // edge.
            strip->addChild(head);
        }
        strip->addChild(frame);
        if (own.is_vip && own.vip_level > 0) {
            if (engine::Sprite* vip = NetGameHelp::initVipSprite(ServerNumbers::clampedTo<int>(own.vip_level))) {
                // The badge is a child of the frame: it sits on the frame's lower right corner and
                // shrinks with its scale of 0.9.
                vip->setPosition(frame->getContentSize().width, 0);
                frame->addChild(vip);
            }
        }
    }
    addLabel(strip, own.user_name, engine::Vec2(0, 0), engine::Vec2(200, centre), engine::Color3B::WHITE, kNameTag);
    // The caption's width depends on the kind of ranking, so the label is kept and measured to
    // place the value directly behind it.
    engine::LabelTTF* caption = addLabel(strip, Util::a2u(kRankName[type]), engine::Vec2(0, 0),
                                         engine::Vec2(200, centre - 25), engine::Color3B::WHITE, kCaptionTag);
    addLabel(strip, shown.ownValue, engine::Vec2(0, 0), engine::Vec2(200 + caption->getContentSize().width, centre - 25),
             kValueColour, kValueTag);

    engine::MenuItemSprite* go = Global::create("gameRunning/zb-01.png", nullptr, nullptr,
                                                engine::menuCallback(this, &NetRank::goMatch), kMenuItemGrow);
    if (go) {
        if (engine::Sprite* picture = engine::Sprite::create(kRankPng[type])) {
            picture->setPosition(go->getContentSize().width / 2, go->getContentSize().height / 2);
            go->addChild(picture);
        }
        LobbyWidgets::addItemMenu(strip, go, engine::Vec2(709 - engine::Director::getInstance()->getVisibleOrigin().x, centre),
                                  -128)
            ->setTag(kGoMenuTag);
    }
    addDivider(strip, strip->getContentSize().width / 2);
}

void NetRank::createDetailView(const Ranking& shown) {
    container->removeAllChildrenWithCleanup(true);
    // Tall enough for every row, the first at the top and shown.
    const float height = std::max(kListHeight, kRowHeight * static_cast<float>(shown.rows.size()));
    container->setContentSize(engine::Size(800, height));
    rankListView->setContentSize(engine::Size(800, height));
    // Set after the sizes, because it is computed for the new height; the list then opens at its
    // first row, wherever the previous one was scrolled to.
    rankListView->setContentOffset(engine::Vec2(0, kTopOffset - (height - kListHeight)));
    const int type = rankType;
    for (std::size_t i = 0; i < shown.rows.size(); ++i) {
        engine::LayerColor* row = engine::LayerColor::create(engine::Color4B(12, 87, 154, 255), 800, kRowHeight);
        // Rows are placed from the top down while y grows upwards: at height 1200 row 0 lies at
        // 1140 and row 19 at 0.
        row->setPosition(0, height - kRowHeight - kRowHeight * static_cast<float>(i));
        char place[32];
        // The place is the row's position in the answer plus one, so the list relies on the
        // server's order.
        std::snprintf(place, sizeof place, "第%d名", static_cast<int>(i + 1));
        addLabel(row, Util::a2u(place), engine::Vec2(0.5f, 0.5f), engine::Vec2(60, kRowHeight / 2), engine::Color3B::WHITE);
        addLabel(row, shown.rows[i].first, engine::Vec2(0, 0), engine::Vec2(140, 20), engine::Color3B::WHITE);
        engine::LabelTTF* caption =
            addLabel(row, Util::a2u(kRankName[type]), engine::Vec2(0, 0), engine::Vec2(320, 20), engine::Color3B::WHITE);
        addLabel(row, shown.rows[i].second, engine::Vec2(0, 0), engine::Vec2(325 + caption->getContentSize().width, 20),
                 kValueColour);
        addDivider(row, 400);
        container->addChild(row);
    }
}

void NetRank::goMatch(engine::Ref*) {
    // The match ranking leads to the tournament screen; the other kinds go to a game room chosen
    // with the player's coins.
    if (rankType == kMatches) {
        engine::Director::getInstance()->replaceScene(PlaygroundLayer::scene());
        return;
    }
    MainFaceNew::gotoGameRoomMatch(static_cast<unsigned>(ownLoginInfo().coin));
}

void NetRank::choseHeadMenu(int index) {
    // An index outside the range keeps the current kind, yet the ranking is still requested again.
    // The scope is left alone, so "total" stays chosen across the head tabs.
    if (index >= 0 && index <= kMatches) rankType = index;
    reqTheRankType();
}

void NetRank::choseSubHeadMenu(int index) {
    // The counterpart for the scope: the kind stays, and an unknown index merely reloads the list.
    if (index == 0 || index == 1) rankScope = index;
    reqTheRankType();
}

void NetRank::onBackMenu() {
    GlobalRadio::set_scene_flag(1);
    engine::Director::getInstance()->replaceScene(MainFaceNew::createScene());
}

void NetRank::onEnter() {
    Layer::onEnter();
    // Observed only while the screen is on stage; onExit removes the observer again, so the centre
    // is not left calling a layer that has gone.
    engine::NotificationCenter::getInstance()->addObserver(this, &NetRank::handleMessageLogin,
                                                           TreatyAnalysis::kNotification);
}

void NetRank::onExit() {
    // Unregistered before the base class leaves the stage, the reverse of the order in onEnter.
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    Layer::onExit();
}
