#include "lobby/WinChargeAssist.h"

#include "engine/Scene.h"

#include <new>

WinChargeAssist* WinChargeAssist::create() {
    auto* layer = new (std::nothrow) WinChargeAssist();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* WinChargeAssist::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(kSceneTag);
    if (WinChargeAssist* layer = create()) scene->addChild(layer, 0, kTag);
    return scene;
}
