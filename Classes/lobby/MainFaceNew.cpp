#include "lobby/MainFaceNew.h"

#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "lobby/GlobalRadio.h"
#include "table/Loading.h"
#include "widgets/Alert.h"

#include <new>

namespace {

constexpr int kRichRoom = 4;

// The room quick seating picks for `coins`, or -1.
int roomForCoins(unsigned coins) {
    const auto& record = NetDataManagement::shareDateMange()->loginRecord.body;
    const long long have = coins;
    for (int room = 0; room < kRichRoom; ++room) {
        if (have >= record.min_inroom_coin[room] && have <= record.max_inroom_coin[room]) return room;
    }
    return have >= record.min_inroom_coin[kRichRoom] ? kRichRoom : -1;
}

}  // namespace

MainFaceNew* MainFaceNew::create() {
    auto* layer = new (std::nothrow) MainFaceNew();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* MainFaceNew::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (MainFaceNew* layer = create()) scene->addChild(layer, 0, kTag);
    return scene;
}

void MainFaceNew::gotoGameRoomMatch(unsigned coins) {
    const int room = roomForCoins(coins);
    if (room >= 0) enterRoom(room);
}

void MainFaceNew::enterRoom(int room) {
    gameData* game = gameData::sharedGameData();
    game->standAlone = false;
    game->inTournament = false;
    game->room_id = room;
    game->roomBaseStake = NetDataManagement::shareDateMange()->loginRecord.body.ante_room_coin[room];
    GlobalRadio::set_scene_flag(0);
    engine::Director::getInstance()->replaceScene(Loading::scene(Loading::kToRoomTable));
}

void MainFaceNew::enterCurrentRoom() {
    const int room = gameData::sharedGameData()->room_id;
    if (room >= 0 && room <= kRichRoom) enterRoom(room);
}

void MainFaceNew::showAlert(const char* text) {
    if (Alert* alert = Alert::createMessage(text, kReenterAlertTag, this, true)) addChild(alert);
}

void MainFaceNew::touchInSureButton(int tag) {
    if (tag == kReenterAlertTag) enterCurrentRoom();
}
