#pragma once

#include "engine/Geometry.h"
#include "engine/LayerColor.h"
#include "shop/ShopRows.h"
#include "widgets/ALertCustomNewDelegate.h"

namespace engine {
class Ref;
class ScrollView;
}  // namespace engine

class NewShopScene;

// One row of the shop's lists: a shop row (expandable, with its buy button) or a pawn-tab row.
// It watches every touch without swallowing it, so the list still scrolls; a tap on the row's
// left part expands or collapses it. Main thread only.
class ItemLayer : public engine::LayerColor, public ALertCustomNewDelegate {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kMenuTag = 47;
    static constexpr int kMarkerTag = 44;
    static constexpr int kBuyTag = 42;
    static constexpr int kDescriptionTag = 43;
    static constexpr int kPawnMenuTag = 48;
    static constexpr int kPawnButtonTag = 49;
    static constexpr float kExpansion = 80;

    // A transparent row of the size.
    static ItemLayer* create(engine::Color4B colour, float width, float height);

    // The row's place in its list (content coordinates) and the page that holds the list.
    void place(int index, engine::ScrollView* list, NewShopScene* page, engine::Vec2 position);
    int index() const { return rowIndex; }
    bool expanded() const { return expandedFlag == 1; }
    const engine::Rect& hitRect() const { return hit; }
    // Moves the row (and its hit rectangle) down by `dy` (up for a negative value).
    void moveDown(float dy);

    // The marker (tag 44) expands or collapses the row; the buy button (tag 42) buys it.
    void menuCallback(engine::Ref* sender);
    // Buys shop row `row` (the shop's buy path).
    void switchCallback(int row);
    // The pawn tab's button (tag 49): upgrade (row 0) or pawn (rows 1-3).
    void menuCallback2(engine::Ref* sender);

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

    void touchInSureButton(int) override {}
    // "进入充值" of the no-channel alert (tag 0) opens the recharge hub for the goods recorded.
    void touchInCanleButton(int tag) override;
    void closeMyself() override {}

private:
    ItemLayer() = default;
    void toggle();

    engine::Rect hit;
    int rowIndex = 0;
    engine::ScrollView* list = nullptr;  // not owned: the row lies in its container
    NewShopScene* page = nullptr;        // not owned: the page holds the list
    int expandedFlag = 0;
    engine::Vec2 touchStart;
};
