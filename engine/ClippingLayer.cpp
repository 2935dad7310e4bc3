#include "engine/ClippingLayer.h"

#include "engine/Director.h"

namespace engine {

ClippingLayer* ClippingLayer::create() { return create(Color4B(0, 0, 0, 0), 0, 0); }

ClippingLayer* ClippingLayer::create(Color4B color, float width, float height) {
    auto* layer = new ClippingLayer();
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
    if (!clipping_) return true;
    const Director* director = Director::getInstance();
    // Design points to window pixels from the lower left (the visible origin is the window's corner).
    const Vec2 pixel = (worldPoint - director->getVisibleOrigin()) * director->getViewScale();
    return scissorRect_.containsPoint(pixel);
}

}  // namespace engine
