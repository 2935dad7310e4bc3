#pragma once

#include "engine/LayerColor.h"

namespace engine {

// A colour layer whose children are shown only inside a scissor rectangle given in screen
// pixels (origin at the lower left of the device window); the layer's own fill is not clipped.
// isPointShown tells whether a point of the design space falls inside it.
class ClippingLayer : public LayerColor {
public:
    static ClippingLayer* create();
    static ClippingLayer* create(Color4B color, float width, float height);

    void setScissorRect(const Rect& pixels);
    const Rect& getScissorRect() const { return scissorRect_; }
    bool isClipping() const { return clipping_; }
    // Turns clipping off (the whole window shows).
    void clearScissorRect() { clipping_ = false; }
    // A point of the design space (world coordinates) inside the scissor rectangle.
    bool isPointShown(Vec2 worldPoint) const;
    // The scissor rectangle in the design space (world coordinates).
    Rect getShownRect() const;

protected:
    ClippingLayer() = default;

private:
    Rect scissorRect_;
    bool clipping_ = false;
};

}  // namespace engine
