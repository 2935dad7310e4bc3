/*
 * Shows one of four tournament panels, picked by the type given to create: the result with its
 * prizes, the wait for other tables, the elimination notice or the match details. init lays the
 * common background and hands a shared menu to the builder of that type, and all buttons come back
 * through menuCallback by tag. Figures are read from PlaygroundManage when a panel is built; later
 * changes reach the waiting panel through updateWaitUI. Several panels may exist at once, and
 * pClosingLayer names the newest one still alive.
 */
#include "tournament/ClosingLayer.h"

#include "core/MyLog.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FontMetrics.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "table/ShakeAction.h"
#include "tournament/PlaygroundLayer.h"
#include "tournament/PlaygroundManage.h"
#include "tournament/PlaygroundRank.h"
#include "tournament/TournamentWidgets.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/LayerHeightPriority.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <optional>
#include <vector>

ClosingLayer* ClosingLayer::pClosingLayer = nullptr;

namespace {

// Every panel that exists, oldest first; a result closed over a waiting panel leaves the
// waiting one as the open panel.
std::vector<ClosingLayer*>& openPanels() {
    // The list owns nothing: the constructor adds a bare pointer and the destructor takes it out.
    // Being local to the function, it is made on first use, before any panel can register.
    static std::vector<ClosingLayer*> panels;
    return panels;
}

using TournamentWidgets::label;
using TournamentWidgets::place;

constexpr engine::Vec2 kLeft(0, 0.5f);
constexpr engine::Size kPanelSize(671, 375);
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kFigure{247, 248, 82};

// Saves the builders a null check. Without a chosen match they read the default message, which has
// no prize tiers. The result is a reference and not a copy, so it is meant for use within one
// builder.
const QZMatchProto::MatchInfo& chosenOrEmpty() {
    const QZMatchProto::MatchInfo* match = PlaygroundManage::sharedPlayGroundManage()->chosenMatch();
    return match ? *match : QZMatchProto::MatchInfo::default_instance();
}

engine::LabelTTF* coloured(engine::LabelTTF* label, engine::Color3B colour) {
    label->setColor(colour);
    return label;
}

// The format must take a long long, as %lld does; smaller numbers such as the rank are widened on
// the way in. The longest 64-bit value needs 21 bytes with its end mark, so nothing is cut.
std::string printed(const char* format, long long a) {
    char text[32];
    std::snprintf(text, sizeof text, format, a);
    return text;
}

// Rank 0 and each rank from 4 up get the same text. The prizes do not depend on this: rank 4 still
// receives the fourth tier if the match has one.
std::string rankText(unsigned rank) {
    switch (rank) {
    case 1: return "第一名";
    case 2: return "第二名";
    case 3: return "第三名";
    default: return "未上榜";
    }
}

}  // namespace

// Registers before init, so a panel whose init fails is listed for a moment; create deletes it and
// the destructor restores the earlier pointer.
ClosingLayer::ClosingLayer() {
    openPanels().push_back(this);
    pClosingLayer = this;
}

// Removal goes by value, so panels may close in any order. With a result over a waiting panel,
// closing the result makes the waiting one current again, while closing the waiting one first
// leaves the result current.
ClosingLayer::~ClosingLayer() {
    std::vector<ClosingLayer*>& panels = openPanels();
    panels.erase(std::remove(panels.begin(), panels.end(), this), panels.end());
    pClosingLayer = panels.empty() ? nullptr : panels.back();
}

ClosingLayer* ClosingLayer::create(int type) {
    auto* panel = new (std::nothrow) ClosingLayer();
    if (panel && panel->init(type)) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

bool ClosingLayer::init(int panelType) {
    // The range is tested before anything is built. The default branch of the switch below depends
    // on it, since it takes whatever is not one of the first three types as the details.
    if (!Layer::init() || panelType < kResult || panelType > kDetails) return false;
    type = panelType;
    nPriority = kPopupHeight;
    if (LayerHeightPriority* shield = LayerHeightPriority::ShieldButton()) addChild(shield);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* background = engine::Sprite::create("gameRunning/all_bg2.png")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background);
    }
    setKeypadEnabled(true);
    LayerHeightPriority* menu = LayerHeightPriority::create();
    menu->setPosition(0, 0);
    switch (type) {
    case kResult: buildResult(menu); break;
    case kWaiting: buildWaiting(menu); break;
    case kEliminated: buildEliminated(menu); break;
    default: buildDetails(menu); break;
    }
    // The builders have already added their pictures at the default depth, so depth 1 keeps the
    // buttons above them.
    addChild(menu, 1);
    return true;
}

void ClosingLayer::buildResult(engine::Menu* menu) {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    const QZMatchProto::MatchInfo& match = chosenOrEmpty();
    // The picture may be missing. The prizes below are handled outside its checks, so they do not
    // depend on it.
    awardImage = engine::Sprite::create("playground/award.png");
    if (awardImage) {
        awardImage->setPosition(win.width / 2, win.height / 2 + 10);
        addChild(awardImage);
    }
    std::string prizes;
    // Rank k takes tier k - 1; rank 0 has none.
    const std::optional<int> tier =
        manager->rank == 0 ? std::nullopt
                           : ServerNumbers::checkedIndex(manager->rank - 1, match.award_info_list_size(), "closing_award tier");
    // Building the panel is itself what hands the awards to Global::addGoodsType, so each further
    // result panel for the same rank would hand them over again. Rank 1 takes tier 0; a rank past
    // the last tier gives no index and leaves the prize text empty.
    if (tier) {
        const QZMatchProto::AwardInfo& awards = match.award_info_list(*tier);
        for (const QZMatchProto::Award& award : awards.award_info_list()) {
            // A return of 0 is logged and the loop goes on with the next award. The prize text is
            // made from the whole tier, so it lists a failed award too.
            if (Global::addGoodsType(award) == 0) {
                MyLog("closing_award add prop error", "matchinfo.cost_type() = ", ServerNumbers::clampedTo<int>(award.type()));
            }
        }
        prizes = TournamentWidgets::tierText(awards);
    }
    // Comes after the loop, so the money display is refreshed with the awards already handed over.
    if (PlaygroundLayer::pPlaygroundLayer) PlaygroundLayer::pPlaygroundLayer->updateMoneyUI();
    if (awardImage) {
        place(awardImage, coloured(label(TournamentWidgets::shownName(), 30), engine::Color3B::BLACK), engine::Vec2(58, 260),
              kLeft);
        place(awardImage, coloured(TournamentWidgets::serverLabel(match.match_title(), 24), kRed), engine::Vec2(306, 220));
        place(awardImage, coloured(label(rankText(manager->rank), 24), kRed), engine::Vec2(154, 180));
        place(awardImage, coloured(label(prizes, 24), kRed), engine::Vec2(105, 98), kLeft);
        place(awardImage, coloured(label(engine::Clock::formatTime("%Y-%m-%d "), 24), engine::Color3B::BLACK),
              engine::Vec2(384, 69));
        // The stamp comes after a delay and is scheduled just when there is a picture to put it
        // on.
        scheduleOnce(&ClosingLayer::addAward, kStampDelay);
    }
    addCloseButton(menu);
    const engine::MenuCallback callback = engine::menuCallback(this, &ClosingLayer::menuCallback);
    if (engine::MenuItemSprite* share = TournamentWidgets::captionButton("分享", 30, kShareTag, callback)) {
        share->setPosition(win.width / 2, origin.y + 40);
        menu->addChild(share);
    }
}

// The stamp appears at double size, swells to 2.1 in 0.1 s and drops to its real size in another
// 0.1 s. The shake is the last step of the sequence, so the panel jolts at the moment the stamp
// lands.
void ClosingLayer::addAward(float) {
    if (awardImage == nullptr) return;
    engine::Sprite* stamp = engine::Sprite::create("playground/jz.png");
    if (stamp == nullptr) return;
    stamp->setPosition(390, 99);
    stamp->setScale(2.0f);
    awardImage->addChild(stamp);
    stamp->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 2.1f), engine::ScaleTo::create(0.1f, 1.0f),
                                              engine::CallFunc::create(this, &ClosingLayer::shakePanel)));
}

void ClosingLayer::shakePanel() { runAction(ShakeAction::create(0.2f, 10)); }

// Returns null when the picture cannot be loaded; the builders then leave out the panel's contents
// but still add their buttons. Children are placed from the panel's lower left corner, so a height
// of h - 50 is 325 of its 375.
engine::Node* ClosingLayer::addPanel() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create("alert/backbg.png");
    if (panel == nullptr) return nullptr;
    panel->setPreferredSize(kPanelSize);
    panel->setPosition(win.width / 2, win.height / 2);
    addChild(panel);
    return panel;
}

void ClosingLayer::addCloseButton(engine::Menu* menu) {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    engine::MenuItemSprite* close =
        Global::create("mainSub/gb.png", engine::menuCallback(this, &ClosingLayer::menuCallback), kMenuItemGrow);
    if (close == nullptr) return;
    close->setTag(kCloseTag);
    // Anchored at its own upper right corner, so the button stays 10 inside the visible edges
    // whatever the size of its picture.
    close->setAnchorPoint(engine::Vec2(1, 1));
    close->setPosition(win.width - origin.x - 10, win.height - origin.y - 10);
    menu->addChild(close);
}

void ClosingLayer::buildWaiting(engine::Menu* menu) {
    const PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    const float w = kPanelSize.width;
    const float h = kPanelSize.height;
    if (engine::Node* panel = addPanel()) {
        place(panel, label("您目前的", 30), engine::Vec2(w / 2, h - 50));
        place(panel, label("分数：", 30), engine::Vec2(w / 2 - 100, h - 100), kLeft);
        place(panel, label("排名：", 30), engine::Vec2(w / 2 - 100, h - 150), kLeft);
        // The part before the blank is kept apart because its width is measured further down to
        // find where the number of tables belongs. Changing this text moves the number with it, as
        // long as the part still fits on the first line.
        const std::string beforeBlank = Util::a2u("　　请耐心等候，还有");
        engine::LabelTTF* wait = engine::LabelTTF::create(
            beforeBlank + Util::a2u("　桌未完成比赛，待所有桌完成之后，淘汰三名后开始新的一轮比赛。"), TournamentWidgets::kFont, 24,
            engine::Size(600, 100), engine::TextHAlignment::Left);
        place(panel, wait, engine::Vec2(w / 2, h - 250));
        if (engine::Sprite* smile = engine::Sprite::create("playground/smile.png")) {
            smile->setPosition(130, h - 100);
            panel->addChild(smile);
        }
        char rankOverLimit[32];
        std::snprintf(rankOverLimit, sizeof rankOverLimit, "%u/%u", manager->rank, chosenOrEmpty().limit_user());
        // The score, rank and table labels are kept in members so that updateWaitUI can rewrite
        // them in place.
        scoreLabel = place(panel, coloured(label(printed("%lld", manager->integral), 30), kFigure), engine::Vec2(w / 2 + 30, h - 100));
        // The rank starts at the panel's middle, clear of "排名：".
        rankLabel = place(panel, coloured(label(rankOverLimit, 30), kFigure), engine::Vec2(w / 2, h - 150), kLeft);
        // The count of tables on the blank after "还有", as the text's first line lays it out.
        const float blank = engine::FontMetrics::textWidth(Util::a2u("　"), 24);
        // The text box is 600 wide and centred, so its left edge is at 335.5 - 300 = 35.5. If each
        // full-width character measured 24, the ten before the blank would take 240 and the number
        // would be centred at 35.5 + 240 + 12 = 287.5. The font size here must stay equal to that
        // of the text.
        const float blankX = w / 2 - 300 + engine::FontMetrics::textWidth(beforeBlank, 24) + blank / 2;
        tablesLabel = place(panel, coloured(label(printed("%lld", manager->remainTable), 24), kFigure),
                            engine::Vec2(blankX, h - 210));
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // This is the waiting panel's one button. It gets no close button and keyBackClicked ignores
    // it, so the player cannot dismiss it and other code has to remove it.
    engine::MenuItemSprite* standings = TournamentWidgets::captionButton(
        "大赛排名", 22, kStandingsTag, engine::menuCallback(this, &ClosingLayer::menuCallback));
    if (standings) {
        standings->setPosition(win.width / 2, win.height / 2 - 130);
        menu->addChild(standings);
    }
}

void ClosingLayer::updateWaitUI() {
    // Calls for other panel types are ignored. The three labels are made together in one block, so
    // testing the score label stands for the rank and table labels too.
    if (type != kWaiting || scoreLabel == nullptr) return;
    const PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    char rankOverCount[32];
    std::snprintf(rankOverCount, sizeof rankOverCount, "%u/%u", manager->rank, manager->applyCount);
    scoreLabel->setString(printed("%lld", manager->integral));
    rankLabel->setString(rankOverCount);
    tablesLabel->setString(printed("%lld", manager->remainTable));
}

void ClosingLayer::buildEliminated(engine::Menu* menu) {
    const float w = kPanelSize.width;
    const float h = kPanelSize.height;
    if (engine::Node* panel = addPanel()) {
        if (engine::Sprite* lose = engine::Sprite::create("playground/lose.png")) {
            lose->setPosition(w / 2, h - 100);
            panel->addChild(lose);
        }
        place(panel, label("您获得第　名", 30), engine::Vec2(w / 2, h / 2));
        // The number fills the full-width blank in the line above. At size 30 the six characters
        // are 180 wide and the blank is the fifth, so its middle lies 120 + 15 = 135 from the
        // left, which is 45 right of the centre.
        place(panel, coloured(label(printed("%lld", PlaygroundManage::sharedPlayGroundManage()->rank), 40), kFigure),
              engine::Vec2(w / 2 + 45, h / 2));
        place(panel, label("很遗憾被淘汰出局", 30), engine::Vec2(w / 2, h / 2 - 50));
        place(panel, coloured(label("您可以报名参加新的比赛", 18), engine::Color3B{3, 185, 243}), engine::Vec2(w / 2, h / 2 - 100));
    }
    addCloseButton(menu);
}

void ClosingLayer::buildDetails(engine::Menu* menu) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const QZMatchProto::MatchInfo& match = chosenOrEmpty();
    // This opaque layer covers the background picture that init adds for all types, so it has to
    // be added before the header and the texts.
    addChild(engine::LayerColor::create(engine::Color4B{12, 87, 154, 255}));
    engine::Sprite* header = TournamentWidgets::addHeader(this);
    if (header) {
        place(header, Global::textAddShadow(Util::a2u("比赛详情"), TournamentWidgets::kFont, 28, engine::Color3B::WHITE, 1, 255),
              engine::Vec2(header->getContentSize().width / 2, header->getContentSize().height / 2));
    }
    const float y0 = win.height - TournamentWidgets::headerHeight(header) - 30;
    engine::LabelTTF* title = TournamentWidgets::serverLabel(match.match_title(), 24);
    place(this, coloured(title, engine::Color3B{255, 221, 37}), engine::Vec2(win.width / 2, y0));
    const char* captions[] = {"开赛条件:", "报名费用:", "比赛说明:", "奖励方案:"};
    // The captions stand 40 apart, from y0 - 40 to y0 - 160, and the values below repeat these
    // heights by hand. A changed distance must be changed in both places.
    for (int i = 0; i < 4; ++i) place(this, label(captions[i], 26), engine::Vec2(150, y0 - 40.0f * static_cast<float>(i + 1)));
    place(this, TournamentWidgets::serverLabel(match.match_condition(), 24), engine::Vec2(220, y0 - 40), kLeft);
    place(this, label(TournamentWidgets::costText(match), 24), engine::Vec2(220, y0 - 80), kLeft);
    place(this, TournamentWidgets::serverLabel(match.match_explain(), 24), engine::Vec2(220, y0 - 120), kLeft);
    // The first prize line is level with the fourth caption and the others follow 25 apart, so
    // tier 2 stands at y0 - 210.
    for (int k = 0; k < match.award_info_list_size(); ++k) {
        place(this, label(TournamentWidgets::prizeLine(k, match.award_info_list(k)), 24),
              engine::Vec2(220, y0 - 160 - 25.0f * static_cast<float>(k)), kLeft);
    }
    // Carries the close tag, so it runs the same branch of menuCallback as the close button of the
    // other panels.
    if (engine::MenuItemSprite* back =
            TournamentWidgets::backButton(kCloseTag, engine::menuCallback(this, &ClosingLayer::menuCallback))) {
        menu->addChild(back);
    }
}

std::string ClosingLayer::shareText() {
    const PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    // The match is looked up by the current room's number counted from the first tournament room,
    // not by the chosen match. If none is found the title stays empty and the sentence is still
    // built.
    const QZMatchProto::MatchInfo* match = manager->match(gameData::sharedGameData()->room_id - PlaygroundLayer::kFirstRoom);
    // The server's title is converted with u2a before it is joined to the literals, which take the
    // opposite way through a2u when they are shown on labels.
    const std::string title = match ? Util::u2a(match->match_title()) : std::string();
    char rank[16];
    std::snprintf(rank, sizeof rank, "%u", manager->rank);
    const std::string text = "我在#Kelvaro# " + title + "中赢得第" + rank + "名，谁敢挑战我，赶紧下载";
    // Cut to the share buffer, never half a character.
    char shared[kShareTextSize];
    Alert::copyField(shared, text);
    return shared;
}

void ClosingLayer::menuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    switch (item->getTag()) {
    // Removal can destroy the panel, so nothing after it in this call may touch a member.
    case kCloseTag: removeFromParent(); break;
    case kShareTag:
        gameData::sharedGameData()->isInTwoPage = true;
        NetGameHelp::saveTheScreenWitnJni(shareText(), 2, 0, "startShareActivityNew");
        break;
    case kStandingsTag:
        // Just asks for the standings, with no request body; nothing is opened here.
        BSDSocketTest::sendMsg(SubCmd::MatchRank, CommandTable::requestMain(SubCmd::MatchRank), nullptr);
        break;
    default: break;
    }
}

void ClosingLayer::keyBackClicked() {
    // An open ranking takes the back key before this panel does. A waiting panel ignores the key
    // altogether, while the other three types close just as with their close button.
    if (type == kWaiting || PlaygroundRank::pPlaygroundRank) return;
    removeFromParent();
}
