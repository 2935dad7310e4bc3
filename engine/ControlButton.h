#pragma once

#include <map>
#include <string>

#include "engine/Control.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"

namespace engine {

// A push button: a nine-slice background and a title label per state (a state without its own
// shows the normal one). Its size is the preferred size when one is set, else the title's size
// plus the margins on each side. Touches: one that begins inside the button highlights it and
// sends TouchDown; moves send DragInside/DragOutside (DragEnter/DragExit when crossing the
// edge); the end sends TouchUpInside or TouchUpOutside.
class ControlButton : public Control {
public:
    static constexpr float kMarginX = 12;
    static constexpr float kMarginY = 2;

    static ControlButton* create(LabelTTF* title, Scale9Sprite* background);
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    bool initWithTitleAndBackground(LabelTTF* title, Scale9Sprite* background);

    void setTitleForState(const std::string& title, ControlState state);
    std::string getTitleForState(ControlState state) const;
    void setTitleColorForState(Color3B color, ControlState state);
    Color3B getTitleColorForState(ControlState state) const;
    void setBackgroundSpriteForState(Scale9Sprite* background, ControlState state);
    Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;

    LabelTTF* getTitleLabel() const { return title_; }
    // The background shown now.
    Scale9Sprite* getBackgroundSprite() const { return shownBackground_; }
    void setPreferredSize(Size size);
    Size getPreferredSize() const { return preferredSize_; }

    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;

protected:
    ControlButton() = default;
    void needsLayout() override;

private:
    LabelTTF* title_ = nullptr;
    Scale9Sprite* shownBackground_ = nullptr;
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, Color3B> titleColors_;
    std::map<ControlState, RefPtr<Scale9Sprite>> backgrounds_;
    Size preferredSize_;
    bool tracking_ = false;
    int trackedTouch_ = 0;
    bool inside_ = false;
};

}  // namespace engine
