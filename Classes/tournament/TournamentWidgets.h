#pragma once

#include "engine/Geometry.h"
#include "engine/MenuItem.h"

#include <string>
#include <string_view>

namespace engine {
class LabelTTF;
class MenuItemSprite;
class Node;
class Scene;
class Sprite;
}  // namespace engine
namespace QZMatchProto {
class AwardInfo;
class MatchInfo;
}  // namespace QZMatchProto

// Small builders the tournament screens share. Texts are GBK unless said otherwise; labels show
// them converted to UTF-8.
namespace TournamentWidgets {

constexpr const char* kFont = "Airal";
constexpr int kPopupZOrder = 108;

// The scene a panel goes on: the running scene, or the incoming one while a transition runs.
engine::Scene* currentScene();

engine::LabelTTF* label(std::string_view gbk, float fontSize);
// A label of UTF-8 text as the server sent it.
engine::LabelTTF* serverLabel(const std::string& utf8, float fontSize);
// Adds the label to the parent, anchored and placed; returns it.
engine::LabelTTF* place(engine::Node* parent, engine::LabelTTF* label, engine::Vec2 position,
                        engine::Vec2 anchor = engine::Vec2(0.5f, 0.5f));

// The page header "mainSub/bsc_01.png" hanging from the top of the visible area; null when the
// picture is missing.
engine::Sprite* addHeader(engine::Node* parent);
// The header's height (0 without one).
float headerHeight(const engine::Node* header);
// The back button "mainSub/bsc_26.png" with the tag, placed at the top left of the visible area.
engine::MenuItemSprite* backButton(int tag, engine::MenuCallback callback);
// A "gameRunning/huanzhuo.png" button with the caption centred on it.
engine::MenuItemSprite* captionButton(std::string_view gbk, float fontSize, int tag, engine::MenuCallback callback);

// The player's name as the tournament screens show it: 6 characters, "…" after a longer one.
std::string shownName();
// The entry cost of the match ("%u金币 " and the like).
std::string costText(const QZMatchProto::MatchInfo& match);
// The awards of one prize tier, each "%u金币 " and the like, joined by "+".
std::string tierText(const QZMatchProto::AwardInfo& tier);
// "第%d名：" with rank k + 1 followed by the tier's awards.
std::string prizeLine(int k, const QZMatchProto::AwardInfo& tier);

}  // namespace TournamentWidgets
