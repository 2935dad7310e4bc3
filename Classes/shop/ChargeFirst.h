#pragma once

#include "shop/ChargeScreen.h"
#include "widgets/ALertCustomNewDelegate.h"

#include <functional>
#include <string>

namespace engine {
class Ref;
class Scene;
}  // namespace engine

// The recharge hub: the player's balances and the six payment channels. The entry type, set by
// whoever opens the hub, decides which channels it offers, whether UnionPay and Alipay pay at
// once for the goods code in progress, and where back leads. Main thread only.
class ChargeFirst : public ChargeScreen, public ALertCustomNewDelegate {
public:
    static constexpr int kExchangeTipTag = 1054;
    // Seconds before the channel buttons are bound.
    static constexpr float kBindDelay = 0.2f;

    // Null when initialisation fails.
    static ChargeFirst* create();
    // A new scene holding a new recharge hub.
    static engine::Scene* scene2();

    // Where back leads: 0 the shop (a purchase of a specific goods code), 1 the lobby (from the
    // lobby's recharge button, the table, the failed-recharge alert), 3 the task screen, 5 the
    // fruit machine. Entry types 1, 3 and 5 offer every channel.
    static void setEntryType(int type);
    static int entryType();
    static int getEntryType() { return entryType(); }

    // Yuan of a goods code for the direct UnionPay and Alipay payments; 0 for a code not listed.
    static int directPrice(const std::string& goodsCode);
    // Coins as the header shows them: plain below 10,000,000, else "%dW".
    static std::string coinText(long long coins);

    // The exchange tip (tag 1054) on the running scene.
    void PopTipBox();

    bool init() override;
    void onEnter() override;
    void keyBackClicked() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int tag) override;
    void closeMyself() override {}

private:
    ChargeFirst() = default;
    void showHeader();
    void bindButtons(float);
    void backAction(engine::Ref* sender);
    void channelButton(engine::Ref* sender);
    void directPayButton(engine::Ref* sender);
    // The hub leaves for `target`: a hub pushed over another scene pops it first, so the stack
    // does not grow with every visit.
    void leaveFor(const std::function<engine::Scene*()>& target, int targetSceneTag = -1);

    int backPressed = 0;
    bool pushed = false;
    bool backTouch = false;  // an embedded hub's touch that began on its back button
};
