/*
 * Keeps one static copy of the task answer, which each call to scene() overwrites.
 */
#include "lobby/NetTask.h"

#include "engine/Scene.h"

#include <new>

namespace {
Ans_S_ZJH_CLIENT_TASK_CHECK& taskAnswer() {
    static Ans_S_ZJH_CLIENT_TASK_CHECK answer;
    return answer;
}
}  // namespace

NetTask* NetTask::create() {
    auto* layer = new (std::nothrow) NetTask();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* NetTask::scene(const Ans_S_ZJH_CLIENT_TASK_CHECK& answer) {
    // Stored before create(), so the layer can already read it during init.
    taskAnswer() = answer;
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be created, the scene is still returned, just empty.
    if (NetTask* layer = create()) scene->addChild(layer);
    return scene;
}

const Ans_S_ZJH_CLIENT_TASK_CHECK& NetTask::storedAnswer() { return taskAnswer(); }
