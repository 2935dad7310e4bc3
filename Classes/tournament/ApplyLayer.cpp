/*
 * Builds the sign-up panel from the manager's chosen match and turns its buttons into server
 * requests. No request changes the panel by itself: update_apply_count and update_button are the
 * entry points through which outside code shows a new count or a completed sign-up. The enabled
 * state of the sign-up button doubles as the panel's record of whether the player has signed up,
 * and back() picks its path by it.
 */
#include "tournament/ApplyLayer.h"

#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "tournament/ClosingLayer.h"
#include "tournament/PlaygroundManage.h"
#include "tournament/PlaygroundRank.h"
#include "tournament/TournamentWidgets.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/LayerHeightPriority.h"
#include "ted.pb.h"

#include <cstdio>
#include <new>

ApplyLayer* ApplyLayer::pApplyLayer = nullptr;

namespace {

using TournamentWidgets::label;
using TournamentWidgets::place;

constexpr engine::Vec2 kLeft(0, 0.5f);

// The format must hold exactly one %u. A text longer than 63 bytes is cut by snprintf, so longer
// captions need a larger buffer.
std::string formatted(const char* gbkFormat, unsigned a) {
    char text[64];
    std::snprintf(text, sizeof text, gbkFormat, a);
    return text;
}

// A bar picture centred at the position.
engine::Sprite* addBar(engine::Node* parent, const char* picture, engine::Vec2 position) {
    engine::Sprite* bar = engine::Sprite::create(picture);
    if (bar == nullptr) return nullptr;
    bar->setPosition(position);
    parent->addChild(bar);
    return bar;
}

// Accepts a null bar, so init can pass on the result of addBar unchecked. The caption is anchored
// at its left edge, so captionX is where the text starts, whatever its length.
void addBarItem(engine::Sprite* bar, const char* icon, float iconX, const char* caption, float captionX) {
    if (bar == nullptr) return;
    const float middle = bar->getContentSize().height / 2;
    if (engine::Sprite* sprite = engine::Sprite::create(icon)) {
        sprite->setPosition(iconX, middle);
        bar->addChild(sprite);
    }
    place(bar, label(caption, 24), engine::Vec2(captionX, middle), kLeft);
}

}  // namespace

// The pointer is set before init runs, so it already names this panel while the widgets are being
// built.
ApplyLayer::ApplyLayer() { pApplyLayer = this; }

// A newer panel may have taken the pointer over before this one is destroyed. The test keeps the
// old panel's end from clearing the newer one's entry.
ApplyLayer::~ApplyLayer() {
    if (pApplyLayer == this) pApplyLayer = nullptr;
}

// A failed init deletes the panel, and the destructor then clears pApplyLayer again. On success
// the panel is autoreleased, so the caller must add it to a parent before the pool is drained.
ApplyLayer* ApplyLayer::create() {
    auto* panel = new (std::nothrow) ApplyLayer();
    if (panel && panel->init()) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

bool ApplyLayer::init() {
    if (!Layer::init()) return false;
    const PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    const QZMatchProto::MatchInfo* chosen = manager->chosenMatch();
    // With no chosen match the panel is still built, from protobuf's default message. That has no
    // prize tiers, so the prize loop below adds no rows.
    const QZMatchProto::MatchInfo& match = chosen ? *chosen : QZMatchProto::MatchInfo::default_instance();
    engine::Director* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    const float originY = director->getVisibleOrigin().y;

    nPriority = kPopupHeight;
    if (LayerHeightPriority* shield = LayerHeightPriority::ShieldButton()) addChild(shield);
    addChild(engine::LayerColor::create(engine::Color4B{12, 87, 154, 255}));
    engine::Sprite* header = TournamentWidgets::addHeader(this);
    if (header) {
        if (engine::Sprite* title = engine::Sprite::create("playground/bsbm.png")) {
            title->setPosition(header->getContentSize().width / 2, header->getContentSize().height / 2);
            header->addChild(title);
        }
    }
    // The rows below are measured down from this line, the lower edge of the header, so a
    // different header height moves them all together.
    const float top = win.height - originY - TournamentWidgets::headerHeight(header);
    engine::LabelTTF* title = TournamentWidgets::serverLabel(match.match_title(), 24);
    title->setColor(engine::Color3B{255, 221, 37});
    place(this, title, engine::Vec2(win.width / 2, top - 30));

    engine::Sprite* costBar = addBar(this, "playground/1h.png", engine::Vec2(win.width / 2, top - 100));
    addBarItem(costBar, "playground/gold.png", 100, "报名费用", 125);
    if (costBar) {
        const float barWidth = costBar->getContentSize().width;
        addBarItem(costBar, "playground/bmre.png", barWidth - 350, "报名人数", barWidth - 325);
    }
    engine::Sprite* prizeBar = engine::Sprite::create("playground/2h.png");
    if (prizeBar) {
        prizeBar->setPosition(prizeBar->getContentSize().width / 2, top - 250);
        addChild(prizeBar);
        addBarItem(prizeBar, "playground/xx.png", 100, "比赛奖励", 125);
    }

    place(this, label(formatted("%u金币", match.cost()), 20), engine::Vec2(125, top - 180), kLeft);
    place(this, label(formatted("限制人数：%u人", match.limit_user()), 20), engine::Vec2(win.width - 350, top - 180), kLeft);
    // The digit picture starts at '/', the character just before '0' in ASCII, so one strip serves
    // both the figures and the slash of a text such as 12/90. The label starts empty and
    // update_apply_count fills it, which needs countLabel to be set first.
    countLabel = engine::LabelAtlas::create("", "playground/num1.png", 35, 41, '/');
    if (countLabel) {
        countLabel->setAnchorPoint(kLeft);
        countLabel->setPosition(win.width - 330, top - 230);
        addChild(countLabel);
        update_apply_count(manager->applyCount);
    }
    // Each tier takes one row, 25 below the last: tier 0 stands at top - 300 and tier 2 at top -
    // 350.
    for (int k = 0; k < match.award_info_list_size(); ++k) {
        place(this, label(TournamentWidgets::prizeLine(k, match.award_info_list(k)), 20),
              engine::Vec2(80, top - 300 - 25.0f * static_cast<float>(k)), kLeft);
    }

    LayerHeightPriority* menu = LayerHeightPriority::create();
    menu->setPosition(0, 0);
    addChild(menu);
    const engine::MenuCallback callback = engine::menuCallback(this, &ApplyLayer::menuCallback);
    if (engine::MenuItemSprite* back = TournamentWidgets::backButton(kBackTag, callback)) menu->addChild(back);
    if (engine::MenuItemSprite* details = Global::create("gameRunning/zb-01.png", callback, kMenuItemGrow)) {
        details->setTag(kDetailsTag);
        details->setPosition(500, 100);
        place(details, label("详情", 24), engine::Vec2(details->getContentSize().width / 2, details->getContentSize().height / 2));
        menu->addChild(details);
    }
    applyButton = Global::create("gameRunning/huanzhuo.png", nullptr, "gameRunning/zb_1.png", callback, kMenuItemGrow);
    if (applyButton) {
        applyButton->setTag(kApplyTag);
        applyButton->setPosition(650, 100);
        engine::LabelTTF* caption = label("报名", 24);
        // The tag is how update_button finds the caption again, since no member keeps it.
        caption->setTag(kApplyCaptionTag);
        place(applyButton, caption,
              engine::Vec2(applyButton->getContentSize().width / 2, applyButton->getContentSize().height / 2));
        menu->addChild(applyButton);
    }
    setKeypadEnabled(true);
    return true;
}

// Does nothing if the digit picture could not be loaded. Without a chosen match the limit reads 0,
// so a count of 5 shows as 5/0. Two ten-digit numbers and the slash need 22 bytes with the end
// mark, which the buffer holds.
void ApplyLayer::update_apply_count(std::uint32_t count) {
    if (countLabel == nullptr) return;
    const QZMatchProto::MatchInfo* match = PlaygroundManage::sharedPlayGroundManage()->chosenMatch();
    char text[32];
    std::snprintf(text, sizeof text, "%u/%u", count, match ? match->limit_user() : 0u);
    countLabel->setString(text);
}

void ApplyLayer::update_button() {
    if (applyButton == nullptr) return;
    // This does more than block a second request: from here on back() sees a disabled button and
    // asks for confirmation instead of sending the stand-up request.
    applyButton->setEnabled(false);
    if (auto* caption = dynamic_cast<engine::LabelTTF*>(applyButton->getChildByTag(kApplyCaptionTag))) {
        caption->setString(Util::a2u("已报名"));
    }
}

void ApplyLayer::menuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    switch (item->getTag()) {
    case kApplyTag: {
        const PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
        // Sending the request leaves the button enabled. It changes when update_button is called,
        // so until then back() still treats the player as not signed up.
        QZMatchProto::Req_S_USER_APPLY_INFO request;
        request.set_match_lv(static_cast<std::uint32_t>(manager->selectIndex));
        request.set_match_id(manager->matchId);
        BSDSocketTest::sendMsg(SubCmd::MatchApply, CommandTable::requestMain(SubCmd::MatchApply), &request);
        break;
    }
    case kDetailsTag: {
        engine::Scene* scene = TournamentWidgets::currentScene();
        ClosingLayer* details = ClosingLayer::create(ClosingLayer::kDetails);
        // The details go into the scene, not into this panel, so they are a separate layer with
        // its own back key handling. That is why keyBackClicked looks at
        // ClosingLayer::pClosingLayer first.
        if (scene && details) scene->addChild(details);
        break;
    }
    case kBackTag: back(); break;
    default:
        break;
    }
}

// The cancel request has no body. The panel neither closes nor enables the sign-up button again
// here.
void ApplyLayer::touchInSureButton(int) {
    BSDSocketTest::sendMsg(SubCmd::MatchCancel, CommandTable::requestMain(SubCmd::MatchCancel), nullptr);
}

void ApplyLayer::keyBackClicked() {
    // The back key goes to the uppermost thing first: while a closing panel or the ranking is open
    // this panel ignores it, then an open confirmation is dismissed as if cancelled, and after
    // that the panel itself goes back.
    if (ClosingLayer::pClosingLayer || PlaygroundRank::pPlaygroundRank) return;
    if (engine::Node* confirm = getChildByTag(kConfirmTag)) {
        confirm->removeFromParent();
        return;
    }
    back();
}

void ApplyLayer::back() {
    // A missing button counts as not signed up, so the player can still leave when its picture
    // failed to load. The panel does not remove itself after the request.
    if (applyButton == nullptr || applyButton->isEnabled()) {
        Req_S_PDK_HOME_USERUP request;
        request.set_user_id(static_cast<unsigned>(NetDataManagement::shareDateMange()->selfUserId));
        BSDSocketTest::sendMsg(SubCmd::StandUp, CommandTable::requestMain(SubCmd::StandUp), &request);
        return;
    }
    Alert* confirm = Alert::create();
    if (confirm == nullptr) return;
    confirm->setTitle("返回提示");
    confirm->setContent("你已经报名，返回将取消报名，确定返回吗？");
    confirm->setSureTile("确定");
    confirm->setCancelText("取消");
    confirm->buttonMode = 2;
    confirm->alertDelegate = this;
    // The tag lets keyBackClicked find an open confirmation and remove it. The alert is also a
    // child of the panel it reports to, so it leaves the scene together with its delegate.
    confirm->setTag(kConfirmTag);
    confirm->bulidTheAlert();
    addChild(confirm, TournamentWidgets::kPopupZOrder);
}
