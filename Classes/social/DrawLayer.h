#pragma once

#include "engine/ClippingLayer.h"

// A colour layer that shows its children only inside a band of the device window: from the
// origin (screen pixels) the band runs `height` down and `width` to the right.
class DrawLayer : public engine::ClippingLayer {
public:
    // Null when initialisation fails.
    static DrawLayer* create();
    void setClipBand(float originX, float originY, float width, float height);
    // The band as set: origin x and y, width and height.
    const engine::Rect& clipBand() const { return clipBand_; }

    int lineBase = 0;  // vertical base of the text lines drawn on the layer

private:
    DrawLayer() = default;
    engine::Rect clipBand_;
};
