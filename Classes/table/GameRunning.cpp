#include "table/GameRunning.h"

#include "engine/Scene.h"

#include <new>

GameRunning* GameRunning::create() {
    auto* layer = new (std::nothrow) GameRunning();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* GameRunning::sceneWithReconnection(const S_PDK_VIEWUSERINFOFORBREAK& snapshot) {
    engine::Scene* scene = engine::Scene::create();
    if (GameRunning* layer = create()) {
        layer->snapshot_ = snapshot;
        scene->addChild(layer, 0, kTag);
    }
    return scene;
}
