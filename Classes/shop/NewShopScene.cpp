#include "shop/NewShopScene.h"

#include "engine/Scene.h"

#include <new>

namespace {
int shopEntryType = 0;
}

NewShopScene* NewShopScene::create() {
    auto* layer = new (std::nothrow) NewShopScene();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* NewShopScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(kSceneTag);
    if (NewShopScene* layer = create()) scene->addChild(layer, 0, kTag);
    return scene;
}

void NewShopScene::setEntryType(int type) { shopEntryType = type; }

int NewShopScene::entryType() { return shopEntryType; }
