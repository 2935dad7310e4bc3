/*
 * Builds a solid-colour layer by storing the colour in the node's own colour, opacity and content
 * size. The shorter initialisers funnel into the three-argument initWithColor, so the base set-up
 * happens in one place, and later resizing goes through setContentSize.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
    return autoreleaseIfInitialised(new LayerColor(), [](LayerColor* layer) { return layer->init(); });
}

LayerColor* LayerColor::create(Color4B color) {
    return autoreleaseIfInitialised(new LayerColor(), [&](LayerColor* layer) { return layer->initWithColor(color); });
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return autoreleaseIfInitialised(new LayerColor(),
                                    [&](LayerColor* layer) { return layer->initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(Color4B color) {
    // The window size is read at this moment; the layer keeps these numbers as plain width and
    // height.
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    // The four-channel colour is split: red, green and blue become the node's colour, alpha its
    // opacity.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

// Keeps the other dimension: a 100 by 50 layer given width 80 becomes 80 by 50.
void LayerColor::changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }

void LayerColor::changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

}  // namespace engine
