#pragma once

#include "engine/Layer.h"

// The consecutive-login reward as a row of six day tiles; any touch claims it. No screen opens it.
class NetEveryDayCoin : public engine::Layer {
public:
    static constexpr int kRootTag = 0;
    static constexpr int kTitleTag = 101;
    static constexpr int kCoinsTag = 103;
    static constexpr int kFirstTileTag = 2;
    static constexpr int kTouchPriority = -129;

    // Null when initialisation fails.
    static NetEveryDayCoin* create();
    bool init() override;

    // The coins of consecutive day n.
    static int getCoin(int n);
    // Fills the popup for consecutive day n.
    void updateMenuItem(int n);

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    NetEveryDayCoin() = default;
    void getcoinCall(engine::Ref*);
    void getCoinFromSever();
};
