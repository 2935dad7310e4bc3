#pragma once

#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"

#include <string>

// The exit prompt over the lobby: today's games and the next reward, tomorrow's login reward, the
// VIP and card-counter expiry with a renew button; quit (the pending orders are written first) or
// play again by quick seating.
class NetEixtTip : public engine::Layer, public ALertCustomNewDelegate {
public:
    static constexpr int kBackgroundTag = 2500;
    static constexpr int kCardCounterRowTag = 100;
    static constexpr int kCardCounterLabelTag = 101;
    static constexpr int kRenewMenuTag = 250;
    static constexpr int kNoCoinsAlertTag = 250;
    static constexpr int kTouchPriority = -144;
    // The card-counter row: the renew button's menu starts this far after the expiry label's end
    // and is this wide, the button centred in it.
    static constexpr float kRenewGap = 10;
    static constexpr float kRenewMenuWidth = 130;

    // Null when initialisation fails.
    static NetEixtTip* create();
    bool init() override;

    // Games still to play for the next reward after `played` games today.
    static int getfreeCoinLiftPlay(int played);
    // The date part of a VIP end time (before the first blank).
    static std::string vipDate(const char* endTime, std::size_t size);
    // Lays out a card-counter row (tag 100) after its expiry label (tag 101) got its text: the
    // label anchored at its lower left, centred vertically; the renew menu (tag 250) after it,
    // centred vertically. The prompt builds the row with it and the payment answers call it again.
    static void layoutCardCounterRow(engine::Node* row);

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int tag) override;
    void closeMyself() override {}

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch*, engine::Event*) override { return true; }

private:
    NetEixtTip() = default;
    void exitGame(engine::Ref*);
    void againGame(engine::Ref*);
    void bugChowCard(engine::Ref*);
    void callClose(engine::Ref*);
};
