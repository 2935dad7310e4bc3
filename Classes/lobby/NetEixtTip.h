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

    // Null when initialisation fails.
    static NetEixtTip* create();
    bool init() override;

    // Games still to play for the next reward after `played` games today.
    static int getfreeCoinLiftPlay(int played);
    // The date part of a VIP end time (before the first blank).
    static std::string vipDate(const char* endTime, std::size_t size);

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
