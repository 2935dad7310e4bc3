/*
 * Initialises a gradient layer on top of LayerColor: the start colour lives in the node's own
 * colour, while the end colour, both opacities and the direction are kept in fields.
 */
#include "engine/LayerGradient.h"

namespace engine {

LayerGradient* LayerGradient::create() {
    return autoreleaseIfInitialised(new LayerGradient(), [](LayerGradient* layer) { return layer->init(); });
}

LayerGradient* LayerGradient::create(Color4B start, Color4B end) {
    return create(start, end, Vec2(0, -1));
}

LayerGradient* LayerGradient::create(Color4B start, Color4B end, Vec2 direction) {
    return autoreleaseIfInitialised(new LayerGradient(),
                                    [&](LayerGradient* layer) { return layer->initWithColor(start, end, direction); });
}

bool LayerGradient::init() { return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255), Vec2(0, -1)); }

bool LayerGradient::initWithColor(Color4B start, Color4B end, Vec2 direction) {
    // The base gets alpha 255, so a start of (10, 20, 30, 128) leaves node opacity at 255 and puts
    // 128 in startOpacity_.
    if (!LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255))) return false;
    endColor_ = Color3B(end.r, end.g, end.b);
    startOpacity_ = start.a;
    endOpacity_ = end.a;
    vector_ = direction;
    return true;
}

}  // namespace engine
