/*
 * Builds a layer of the given size and lays over it a gradient child that carries the endless
 * blink, so the caret layer's own visibility is not touched by it.
 */
#include "widgets/MouseSprite.h"

#include "engine/ActionInterval.h"
#include "engine/LayerGradient.h"

MouseSprite* MouseSprite::createTheMouseType(engine::Size size, engine::Color4B colourA, engine::Color4B colourB) {
    MouseSprite* caret = create();
    if (caret == nullptr) return nullptr;
    caret->setContentSize(size);
    engine::LayerGradient* bar = engine::LayerGradient::create(colourA, colourB);
    bar->setContentSize(size);
    bar->setPosition(0, 0);
    bar->runAction(engine::RepeatForever::create(engine::Blink::create(1, 1)));
    caret->addChild(bar);
    return caret;
}
