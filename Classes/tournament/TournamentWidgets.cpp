/*
 * Shared helpers that find the scene for a panel, build labels, header and buttons, and turn match
 * data into text. The builders that load a picture return null when it can't be had, so callers
 * check before use. Two encodings meet here: label converts GBK to UTF-8, while serverLabel takes
 * UTF-8 unchanged, and text given to the wrong one is garbled.
 */
#include "tournament/TournamentWidgets.h"

#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"
#include "widgets/Global.h"
#include "Match.pb.h"

#include <cstdio>

namespace TournamentWidgets {

namespace {
constexpr int kNameCharacters = 6;
}

engine::Scene* currentScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // During a transition the director runs the transition scene itself, which goes away when it
    // ends; a panel added there would go with it.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) return transition->getInScene();
    return scene;
}

engine::LabelTTF* label(std::string_view gbk, float fontSize) {
    return engine::LabelTTF::create(Util::a2u(gbk), kFont, fontSize);
}

engine::LabelTTF* serverLabel(const std::string& utf8, float fontSize) {
    return engine::LabelTTF::create(utf8, kFont, fontSize);
}

engine::LabelTTF* place(engine::Node* parent, engine::LabelTTF* label, engine::Vec2 position, engine::Vec2 anchor) {
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

engine::Sprite* addHeader(engine::Node* parent) {
    engine::Sprite* header = engine::Sprite::create("mainSub/bsc_01.png");
    if (header == nullptr) return nullptr;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    header->setAnchorPoint(engine::Vec2(0.5f, 1));
    header->setPosition(win.width / 2, win.height - director->getVisibleOrigin().y);
    parent->addChild(header);
    return header;
}

// Accepts the null that addHeader may return, so a layout can subtract the height without a check
// of its own.
float headerHeight(const engine::Node* header) { return header ? header->getContentSize().height : 0; }

engine::MenuItemSprite* backButton(int tag, engine::MenuCallback callback) {
    engine::MenuItemSprite* item = Global::create("mainSub/bsc_26.png", std::move(callback), kMenuItemGrow);
    if (item == nullptr) return nullptr;
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = item->getContentSize();
    // Window coordinates, so the menu that holds the item must sit at (0, 0), as in
    // PlaygroundRank. A 60 by 60 picture in a 720 high window with origin 0 goes to (40, 680), 10
    // units from both edges.
    item->setPosition(origin.x + 10 + size.width / 2, director->getWinSize().height - 10 - origin.y - size.height / 2);
    item->setTag(tag);
    return item;
}

engine::MenuItemSprite* captionButton(std::string_view gbk, float fontSize, int tag, engine::MenuCallback callback) {
    engine::MenuItemSprite* item = Global::create("gameRunning/huanzhuo.png", std::move(callback), kMenuItemGrow);
    if (item == nullptr) return nullptr;
    const engine::Size size = item->getContentSize();
    place(item, label(gbk, fontSize), engine::Vec2(size.width / 2, size.height / 2));
    item->setTag(tag);
    return item;
}

std::string shownName() {
    // The server's UTF-8 name is turned into GBK before it is shortened, so the result belongs in
    // label, not in serverLabel.
    return Global::abbreviate(Util::u2a(ownLoginInfo().user_name), kNameCharacters, "…");
}

std::string costText(const QZMatchProto::MatchInfo& match) {
    // The match holds its cost as separate type and count fields; packing them into an Award lets
    // costs and prizes share one formatter.
    QZMatchProto::Award cost;
    cost.set_type(match.cost_type());
    cost.set_count(match.cost());
    return Global::getGoodsTypeString(cost, true);
}

std::string tierText(const QZMatchProto::AwardInfo& tier) {
    std::string text;
    // The "+" goes in front of each award but the first, so a single award has none and an empty
    // tier gives an empty string.
    for (int i = 0; i < tier.award_info_list_size(); ++i) {
        if (i > 0) text += "+";
        text += Global::getGoodsTypeString(tier.award_info_list(i), true);
    }
    return text;
}

std::string prizeLine(int k, const QZMatchProto::AwardInfo& tier) {
    char rank[32];
    // k counts from 0, so k = 0 is shown as rank 1. The buffer has room for the fixed characters
    // and the longest int.
    std::snprintf(rank, sizeof rank, "第%d名：", k + 1);
    return rank + tierText(tier);
}

}  // namespace TournamentWidgets
