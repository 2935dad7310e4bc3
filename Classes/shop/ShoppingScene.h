#pragma once

#include "core/gameData.h"
#include "engine/Layer.h"
#include "table/LoadingDelegate.h"
#include "widgets/ALertCustomNewDelegate.h"

#include <vector>

namespace engine {
class Ref;
class Scene;
}  // namespace engine

// The older, simpler shop page: coin packs, horns and the card counter for ingots (or by SMS),
// and the pawnshop tab for the car, plane and house gifts. No screen opens it. Main thread only.
class ShoppingScene : public engine::Layer, public LoadingDelegate, public ALertCustomNewDelegate {
public:
    static constexpr int kTag = 3;
    static constexpr int kPanelTag = 3;
    static constexpr int kIngotLabelTag = 175;
    static constexpr int kCoinLabelTag = 176;
    static constexpr int kFirstCountTag = 185;
    // Seconds an SMS payment keeps the rows locked.
    static constexpr float kTapLockSeconds = 1;

    static engine::Scene* scene();
    static ShoppingScene* create();
    static void setEntryType(int type);
    static int getEntryType();
    // 1 the buy tab, 2 the pawnshop tab.
    static int currentTab();
    // Rewrites the balances and the gift counts while the page is on stage.
    static void updatedata();

    // The payout of a gift of pawn value `value` at a VIP level.
    static int payout(int value, int vipLevel);

    void loadingResource(engine::Ref* target, LoadedCallback loaded, int* count) override;

    void buyPropCallBack(engine::Ref* sender);
    void pawnshopCallBack(engine::Ref* sender);
    void PopTipBox(int ingots, int price);
    bool tapLocked() const { return tapLock != 0; }
    const std::vector<PropData>& gifts() const { return giftRecords; }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override { back(nullptr); }

    // The tip boxes release the tap lock; the cancel caption would open the recharge hub.
    void touchInSureButton(int tag) override;
    void touchInCanleButton(int tag) override;
    void closeMyself() override {}

private:
    ShoppingScene() = default;
    void buildHeader();
    void buyPropUI();
    void pawnshopUI();
    void showTabs(int tab);
    void tabCallback(engine::Ref* sender);
    void back(engine::Ref*);
    void unlock(float);
    void coinShower();

    int tapLock = 0;
    std::vector<PropData> giftRecords;
};
