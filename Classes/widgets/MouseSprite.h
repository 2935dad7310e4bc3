#pragma once

#include "engine/LayerColor.h"

// The blinking caret that the account screens put into a plain text field while it is edited.
class MouseSprite : public engine::LayerColor {
public:
    ENGINE_CREATE_FUNC(MouseSprite)
    // A caret of the size holding a gradient from colourA to colourB of the same size that blinks
    // once per second for ever.
    static MouseSprite* createTheMouseType(engine::Size size, engine::Color4B colourA, engine::Color4B colourB);

protected:
    MouseSprite() = default;
};
