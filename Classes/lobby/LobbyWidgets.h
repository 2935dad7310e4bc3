#pragma once

#include "engine/Geometry.h"
#include "engine/MenuItem.h"

#include <string>
#include <string_view>

class ALertCustomNewDelegate;

namespace engine {
class LabelTTF;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace engine

// Small builders the lobby screens share. Texts are GBK (the game's literals) unless said
// otherwise; labels show them converted to UTF-8.
namespace LobbyWidgets {

constexpr const char* kFont = "Helvetica-Bold";

engine::LabelTTF* label(std::string_view gbk, float fontSize, const char* font = kFont);
// A picture item whose pressed image is the picture at 1.05, with the text centred on it.
engine::MenuItemSprite* textButton(const char* picture, std::string_view gbk, float fontSize,
                                   engine::MenuCallback callback);
// A menu of one item at `position` of the parent, taking touches at `priority`.
engine::Menu* addItemMenu(engine::Node* parent, engine::MenuItem* item, engine::Vec2 position, int priority);
// The own head frame of a page's top bar, "mainfaceNew/headb.png" at `position`: the head image
// scaled to 60 x 60 in its centre and the VIP badge (MainFaceNew::addVipBadge). Null when the
// frame's picture is missing.
engine::Sprite* ownHeadFrame(engine::Vec2 position);
// The own name (18 points, lower left at (nameX, 50)) and the coin icon centred at (coinX, 30) in
// a page's top bar; returns the x just right of the icon, where the coin label begins.
float addNameAndCoinIcon(engine::Node* bar, float nameX, float coinX);
// Quick seating with the own coins; below room 0's minimum instead the alert "金币不足，是否充值"
// (sure button, close button, `alertTag`) on `parent`, answered to `delegate`.
void seatOrOfferCoins(engine::Node* parent, ALertCustomNewDelegate* delegate, int alertTag);
// The recharge hub, entry type 0, pushed over the running scene.
void pushRechargeHub();
// The text of a format with integer arguments ("%d").
std::string format(const char* gbkFormat, int a);
std::string format(const char* gbkFormat, int a, int b);

}  // namespace LobbyWidgets
