#include "social/NetGameService.h"

#include <new>

NetGameService* NetGameService::create() {
    auto* layer = new (std::nothrow) NetGameService();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
