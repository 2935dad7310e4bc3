#include "shop/ChargeFirst.h"

#include "engine/Scene.h"

#include <new>

namespace {
int hubEntryType = 0;
}

ChargeFirst* ChargeFirst::create() {
    auto* layer = new (std::nothrow) ChargeFirst();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* ChargeFirst::scene2() {
    engine::Scene* scene = engine::Scene::create();
    if (ChargeFirst* hub = create()) scene->addChild(hub);
    return scene;
}

void ChargeFirst::setEntryType(int type) { hubEntryType = type; }

int ChargeFirst::entryType() { return hubEntryType; }
