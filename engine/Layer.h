#pragma once

#include "engine/KeypadDispatcher.h"
#include "engine/Node.h"
#include "engine/TouchDispatcher.h"

namespace engine {

// A full-window node that can take touches and keys. Its anchor is the centre with the position
// placing its lower-left corner (so it scales and turns about its centre).
//
// Touches: with touch enabled, the layer registers with the touch dispatcher when it enters
// the stage (or at once when it is on stage) and leaves it when it exits. By default it
// registers as a standard receiver at priority 0 (touch mode AllAtOnce), or with OneByOne as a
// targeted, swallowing receiver at getTouchPriority(); a subclass may override
// registerWithTouchDispatcher to register its own way.
// Keys: with keypad enabled, the layer gets keyBackClicked/keyMenuClicked while on stage.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();
    bool init() override;
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    // Re-registers when the layer is registered already.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    // Targeted default: claims every touch offered.
    bool touchBegan(Touch* touch, Event* event) override;

    void onEnter() override;
    void onExit() override;

private:
    void reregisterTouch();

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool keypadEnabled_ = false;
};

}  // namespace engine
