#include "fruit/FruitMachine.h"

#include "engine/Scene.h"

#include <new>

FruitMachine* FruitMachine::create() {
    auto* layer = new (std::nothrow) FruitMachine();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* FruitMachine::scene(int returnTarget) {
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(kSceneTag);
    if (FruitMachine* machine = create()) {
        machine->returnTarget = returnTarget;
        scene->addChild(machine, 0, kTag);
    }
    return scene;
}
