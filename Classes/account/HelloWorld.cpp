/*
 * Builds a two-entry menu scene and turns the chosen entry into a scene change. Both entries share
 * one callback, which tells them apart by tag, sets the shared game state and only then replaces
 * the running scene, so the next scene finds its mode already chosen.
 */
#include "account/HelloWorld.h"

#include "account/NetGameLogon.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemLabel.h"
#include "engine/Scene.h"
#include "lobby/NetWholeInfo.h"
#include "table/Loading.h"
#include "widgets/Global.h"

#include <new>

engine::Scene* HelloWorld::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (HelloWorld* layer = create()) scene->addChild(layer);
    return scene;
}

HelloWorld* HelloWorld::create() {
    // With nothrow a failed allocation gives null instead of an exception; the delete below then
    // does nothing, and it frees a layer whose init failed.
    auto* layer = new (std::nothrow) HelloWorld();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool HelloWorld::init() {
    if (!engine::Layer::init()) return false;
    auto item = [this](const char* text, int tag) {
        engine::MenuItemLabel* entry = engine::MenuItemLabel::create(
            engine::LabelTTF::create(Util::a2u(text), "Arial", 30), engine::menuCallback(this, &HelloWorld::menuCallback));
        entry->setTag(tag);
        return entry;
    };
    engine::Menu* menu = engine::Menu::create({item("单机游戏", kStandAlone), item("联网游戏", kNetwork)});
    menu->alignItemsVertically();
    menu->setPosition(400, 240);
    addChild(menu);
    return true;
}

void HelloWorld::menuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    gameData* game = gameData::sharedGameData();
    if (item->getTag() == kStandAlone) {
        // The stand-alone branch fills in locally what a login would otherwise bring, and does so
        // before the table scene is built.
        NetWholeInfo::createshare();
        game->standAlone = true;
        Global::initSelfPlayinfo();
        game->inTournament = false;
        game->room_id = 4;
        engine::Director::getInstance()->replaceScene(Loading::scene(Loading::kToRoomTable));
    } else {
        // Written explicitly because an earlier stand-alone choice leaves the flag true in the
        // shared state.
        game->standAlone = false;
        engine::Director::getInstance()->replaceScene(NetGameLogon::scene());
    }
}
