#include "lobby/NetSetSound.h"

#include <new>

NetSetSound* NetSetSound::create() {
    auto* layer = new (std::nothrow) NetSetSound();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
