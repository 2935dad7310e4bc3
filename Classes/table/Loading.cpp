#include "table/Loading.h"

#include "core/gameData.h"
#include "engine/Scene.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "ted.pb.h"

#include <new>

Loading* Loading::create(int target) {
    auto* layer = new (std::nothrow) Loading();
    if (layer && layer->init(target)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* Loading::scene(int target) {
    engine::Scene* scene = engine::Scene::create();
    if (Loading* layer = create(target)) scene->addChild(layer);
    return scene;
}

bool Loading::init(int target) {
    if (!engine::Layer::init()) return false;
    target_ = target;
    return true;
}

void Loading::onEnter() {
    engine::Layer::onEnter();
    if (target_ != kToRoomTable) return;
    const int room = gameData::sharedGameData()->room_id;
    if (!E_GAME_ROOM_IsValid(room)) return;
    Req_S_PDK_HOME_USERDOWN sitDown;
    sitDown.set_room_id(static_cast<E_GAME_ROOM>(room));
    BSDSocketTest::sendMsg(SubCmd::SitDown, CommandTable::requestMain(SubCmd::SitDown), &sitDown);
}
