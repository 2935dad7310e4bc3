#pragma once

#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"

// The room-selection page (five coin rooms).
class MainFaceNormal : public engine::Layer, public ALertCustomNewDelegate {
public:
    static constexpr int kReenterAlertTag = 4;

    // Null when initialisation fails.
    static MainFaceNormal* create();

    // An alert with the text, sure and cancel, tag 4; its sure enters the current room again.
    void showAlert(const char* text);
    // Sets the recharge hub's entry type to 0 and enters room 0-4 as its tile would; other rooms
    // do nothing.
    void gameNoMoneyBack(int room);

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}
};
