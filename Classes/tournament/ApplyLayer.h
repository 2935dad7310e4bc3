#pragma once

#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"

#include <cstdint>

namespace engine {
class LabelAtlas;
class MenuItemSprite;
}  // namespace engine

// The sign-up panel the tournament manager opens when the server has seated the player in the
// tournament room: cost, signed-up players over the limit, prizes; sign up, details and back
// (which cancels a sign-up after a confirmation). It only sends requests.
class ApplyLayer : public engine::Layer, public ALertCustomNewDelegate {
public:
    static constexpr int kPopupHeight = 24;
    static constexpr int kBackTag = 0;
    static constexpr int kApplyTag = 1;
    static constexpr int kDetailsTag = 2;
    static constexpr int kConfirmTag = 10;
    static constexpr int kApplyCaptionTag = 11;

    // The open panel, or null.
    static ApplyLayer* pApplyLayer;

    static ApplyLayer* create();
    ~ApplyLayer() override;

    // "%u/%u": `count` over the chosen match's player limit.
    void update_apply_count(std::uint32_t count);
    // Signed up: the sign-up button is disabled and reads "已报名".
    void update_button();
    void menuCallback(engine::Ref* sender);

    // The cancel confirmation's sure button asks to cancel the sign-up.
    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}
    void keyBackClicked() override;

    engine::LabelAtlas* getCountLabel() const { return countLabel; }
    engine::MenuItemSprite* getApplyButton() const { return applyButton; }

private:
    ApplyLayer();
    bool init() override;
    // Before sign-up: the stand-up request; after it: the cancel confirmation.
    void back();

    engine::LabelAtlas* countLabel = nullptr;
    engine::MenuItemSprite* applyButton = nullptr;
};
