#include "lobby/NetRank.h"

#include <new>

NetRank* NetRank::create() {
    auto* layer = new (std::nothrow) NetRank();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
