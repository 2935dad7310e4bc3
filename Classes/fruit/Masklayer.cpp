/*
 * Builds an autoreleased, transparent layer that swallows a touch, runs its callback and then
 * takes itself down.
 */
#include "fruit/Masklayer.h"

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

#include <new>

Masklayer* Masklayer::create(engine::Color4B, float width, float height) {
    auto* layer = new (std::nothrow) Masklayer();
    if (layer && layer->initWithColor(engine::Color4B(0, 0, 0, 0), width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void Masklayer::removetouch() { setTouchEnabled(false); }

void Masklayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool Masklayer::touchBegan(engine::Touch*, engine::Event*) {
    // The callback or the removal may drop the last other reference, so the layer holds one on
    // itself until it is done.
    retain();
    if (touched) touched();
    removetouch();
    removeFromParent();
    release();
    return true;
}
