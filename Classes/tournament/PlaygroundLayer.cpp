#include "tournament/PlaygroundLayer.h"

#include "engine/Scene.h"

#include <new>

PlaygroundLayer* PlaygroundLayer::createLayer() {
    auto* layer = new (std::nothrow) PlaygroundLayer();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* PlaygroundLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (PlaygroundLayer* layer = createLayer()) scene->addChild(layer);
    return scene;
}
