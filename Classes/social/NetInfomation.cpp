#include "social/NetInfomation.h"

#include <new>

NetInfomation* NetInfomation::create() {
    auto* layer = new (std::nothrow) NetInfomation();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void NetInfomation::setMyinfo(const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& record, bool) { cachedProfile = record; }
