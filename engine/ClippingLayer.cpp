/*
 * Holds a scissor rectangle in window pixels and converts it to design space on demand, so hit
 * tests follow the current view scale.
 */
#include "engine/ClippingLayer.h"

#include "engine/Director.h"

namespace engine {

ClippingLayer* ClippingLayer::create() { return create(Color4B(0, 0, 0, 0), 0, 0); }

ClippingLayer* ClippingLayer::create(Color4B color, float width, float height) {
    auto* layer = new ClippingLayer();
    // Unless both sides are positive, the layer is initialised without an explicit size.
    const bool ok = width > 0 && height > 0 ? layer->initWithColor(color, width, height) : layer->initWithColor(color);
    if (!ok) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void ClippingLayer::setScissorRect(const Rect& pixels) {
    scissorRect_ = pixels;
    clipping_ = true;
}

bool ClippingLayer::isPointShown(Vec2 worldPoint) const {
    return !clipping_ || getShownRect().containsPoint(worldPoint);
}

Rect ClippingLayer::getShownRect() const {
    const Director* director = Director::getInstance();
    // Window pixels from the lower left to design points (the visible origin is the window's corner).
    const float scale = director->getViewScale();
    // With scale 2 and visible origin (10, 0), pixels (100, 40) sized 200 by 100 become (60, 20)
    // sized 100 by 50.
    return Rect(scissorRect_.origin / scale + director->getVisibleOrigin(), scissorRect_.size / scale);
}

}  // namespace engine
