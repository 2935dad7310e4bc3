#include "social/NetSysNews.h"

#include "engine/Scene.h"

#include <new>

namespace {
Ans_S_PDK_SYSTEM_LEAVE_MSG& newsAnswer() {
    static Ans_S_PDK_SYSTEM_LEAVE_MSG answer;
    return answer;
}
}  // namespace

NetSysNews* NetSysNews::create() {
    auto* layer = new (std::nothrow) NetSysNews();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* NetSysNews::createScene(const Ans_S_PDK_SYSTEM_LEAVE_MSG& answer) {
    newsAnswer() = answer;
    engine::Scene* scene = engine::Scene::create();
    if (NetSysNews* layer = create()) scene->addChild(layer);
    return scene;
}

const Ans_S_PDK_SYSTEM_LEAVE_MSG& NetSysNews::storedNewsAnswer() { return newsAnswer(); }
