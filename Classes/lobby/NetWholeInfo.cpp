#include "lobby/NetWholeInfo.h"

#include <new>

namespace {
NetWholeInfo* instance = nullptr;
}

NetWholeInfo* NetWholeInfo::createshare() {
    if (instance) return instance;
    auto* observer = new (std::nothrow) NetWholeInfo();
    if (observer && observer->init()) {
        instance = observer;  // kept for the run: never released
        return instance;
    }
    delete observer;
    return nullptr;
}

NetWholeInfo* NetWholeInfo::existing() { return instance; }
