#pragma once

#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"

// The leave prompt during a hand: log in again, or quit (the server plays the hand on).
class ExitLevel : public engine::Layer, public ALertCustomNewDelegate {
public:
    // `table` gets its back key back when the prompt closes.
    static ExitLevel* create(engine::Layer* table);

    void keyBackClicked() override { closeMyself(); }
    void keyMenuClicked() override {}
    // "重新登录": the login dialog with the connection shut down and freed.
    void touchInSureButton(int tag) override;
    // "退出游戏": the main loop ends.
    void touchInCanleButton(int tag) override;
    void closeMyself() override;

private:
    using engine::Layer::init;
    bool init(engine::Layer* table);

    engine::Layer* table_ = nullptr;  // the parent
};
