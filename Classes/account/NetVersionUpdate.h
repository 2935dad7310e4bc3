#pragma once

#include "engine/Layer.h"

#include <string_view>

namespace engine {
class Menu;
class Ref;
}  // namespace engine

// The owner of a version prompt hears the player's choice.
class NetVersionUpdateDelegate {
public:
    virtual void updateSure() = 0;
    virtual void updateGiveup() = 0;
    virtual ~NetVersionUpdateDelegate() = default;
};

// The modal version prompt: the server's update or maintenance text with its buttons. While it
// is shown it swallows every touch; a button reports to the owner and removes the prompt.
class NetVersionUpdate : public engine::Layer {
public:
    // Modes of setUpdateAlert.
    static constexpr int kOptional = 0;
    static constexpr int kForced = 1;
    static constexpr int kMaintenance = 3;
    static constexpr int kTouchPriority = -150;
    static constexpr int kMenuPriority = -200;
    static constexpr int kMaintenanceButtonTag = 88;

    static NetVersionUpdate* create();
    bool init() override;

    // Builds the panel for the text (shown as it stands) and the mode.
    void setUpdateAlert(std::string_view text, int mode);
    // Not owned; null allowed.
    void setUpDelegate(NetVersionUpdateDelegate* owner) { updateDelegate = owner; }

    void onSure(engine::Ref* sender);
    void onGiveup(engine::Ref* sender);

    // The buttons' menu, or null for a mode without buttons.
    engine::Menu* menu() const { return menu_; }

    NetVersionUpdateDelegate* updateDelegate = nullptr;

private:
    engine::Menu* menu_ = nullptr;
};
