/*
 * Creates the clipping layer and turns a band measured downwards into a scissor rectangle.
 */
#include "social/DrawLayer.h"

#include <new>

DrawLayer* DrawLayer::create() {
    auto* layer = new (std::nothrow) DrawLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void DrawLayer::setClipBand(float originX, float originY, float width, float height) {
    clipBand_ = engine::Rect(originX, originY, width, height);
    // The rectangle starts at its lower edge: originY 300 and height 100 cover 200 to 300.
    setScissorRect(engine::Rect(originX, originY - height, width, height));
}
