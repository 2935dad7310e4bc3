#include "tournament/PlaygroundManage.h"

#include <new>

namespace {
PlaygroundManage* instance = nullptr;
}

PlaygroundManage* PlaygroundManage::sharedPlayGroundManage() {
    if (instance) return instance;
    auto* manager = new (std::nothrow) PlaygroundManage();
    if (manager && manager->init()) {
        instance = manager;
        return instance;
    }
    delete manager;
    return nullptr;
}

PlaygroundManage* PlaygroundManage::existing() { return instance; }

void PlaygroundManage::endPlayGroundManage() {
    if (!instance) return;
    PlaygroundManage* manager = instance;
    instance = nullptr;
    manager->release();
}
