#pragma once

#include "engine/LayerColor.h"
#include "shop/ShopRows.h"
#include "widgets/ALertCustomNewDelegate.h"

#include <vector>

namespace engine {
class Node;
class Ref;
class Scene;
class ScrollView;
}  // namespace engine

class ItemLayer;

// The ingot shop: VIP levels, the card counter and horn packs for ingots (with the SMS and
// recharge-hub paths when ingots are short), and the pawn tab that turns gifts into coins.
// Main thread only.
class NewShopScene : public engine::LayerColor, public ALertCustomNewDelegate {
public:
    static constexpr int kSceneTag = 13132;
    static constexpr int kTag = 13133;
    static constexpr int kTipBoxTag = 13135;
    static constexpr int kBadgeTag = 13136;
    static constexpr int kHeaderTag = 13137;
    static constexpr int kCountTag = 13134;
    static constexpr int kCoinsPerIngotTag = 13139;
    static constexpr int kIngotLabelTag = 51;
    static constexpr int kCoinLabelTag = 52;
    static constexpr int kShopListTag = 34;
    static constexpr int kPawnListTag = 35;
    static constexpr int kShopTabTag = 32;
    static constexpr int kPawnTabTag = 33;
    static constexpr int kMenuTag = 31;
    static constexpr int kBackTag = 30;
    static constexpr float kRowWidth = 800;
    static constexpr float kRowHeight = 82;

    // Null when creation fails.
    static NewShopScene* create();
    // A new scene (tag 13132) holding a new shop page (tag 13133).
    static engine::Scene* scene();

    // Where back returns: 0 the lobby, 3 the task screen, 7 the phone-credit assistant.
    static void setEntryType(int type);
    static int entryType();
    static int getEntryType() { return entryType(); }

    // Refreshes the page after a buy, sale or shop-info answer, while the shop scene runs.
    static void updateUi();
    // The recharge hub (entry type 0) pushed over the shop.
    static void EntryChargeScene();

    // The rows, rebuilt from the login record; at most 20 of each are kept.
    static std::vector<ListInfo>& getlistQueue();
    static std::vector<ListInfoPawn>& getpawnQueue();
    static void initShopData();
    static void initPawnData();
    // The pawn rows' counts (car, house, plane) from the shop-info answer.
    static void setPawnCounts(int cars, int houses, int planes);

    void backCallback(engine::Ref* sender);
    void PopTipBox(int ingots, int price);
    void drawshop();
    void drawpawn();
    // Collapses the first other expanded row among the first `count`, then toggles `row`.
    void drawExpandItem(int row, int count);
    void switchItem(engine::ScrollView* list, int row);
    // Buys shop row `row`: ingots, carrier SMS or the tip box; `owner` is the row asking.
    void buyRow(int row, ItemLayer* owner);
    // Moves the rows after `row` of the shop list by `dy` downwards.
    void shiftRowsAfter(int row, float dy);
    int shownTab() const { return tab; }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override { backCallback(nullptr); }

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}

private:
    NewShopScene() = default;
    void buildHeader();
    void writeBalances();
    void menuCallback(engine::Ref* sender);
    ItemLayer* createItem(const ListInfo& info);
    ItemLayer* createPawnItemExt();
    ItemLayer* createPawnItem(const ListInfoPawn& info);
    engine::ScrollView* makeList(int tag, float contentHeight);
    void netCallback(engine::Ref* object);
    void refresh();

    int tab = 0;
};
