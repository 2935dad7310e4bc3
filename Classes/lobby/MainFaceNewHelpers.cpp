/*
 * Sends the hub's requests, swaps scenes and builds its lit buttons. A caller names a sub command
 * and the matching main command is looked up in CommandTable. Scene changes set the radio flag
 * before the Director is asked to replace the scene.
 */
#include "lobby/MainFaceNewHelpers.h"

#include "engine/Director.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNew.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"

#include <utility>

namespace mainfacenew {

void sendRequest(int sub, const google::protobuf::MessageLite* body) {
    BSDSocketTest::sendMsg(static_cast<unsigned>(sub), CommandTable::requestMain(sub), body);
}

void replaceScene(engine::Scene* scene, int radioFlag) {
    GlobalRadio::set_scene_flag(radioFlag);
    engine::Director::getInstance()->replaceScene(scene);
}

engine::Scene* sceneWith(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (layer != nullptr) scene->addChild(layer);
    return scene;
}

engine::MenuItemSprite* lobbyButton(const char* picture, float lightScale, engine::MenuCallback callback) {
    engine::Sprite* normal = engine::Sprite::create(picture);
    // A picture that does not load gives a null button, and the lit image is not built.
    if (normal == nullptr) return nullptr;
    return engine::MenuItemSprite::create(normal, MainFaceNew::addbackgroundLight(picture, engine::Vec2(0, 0), lightScale),
                                          std::move(callback));
}

}  // namespace mainfacenew
