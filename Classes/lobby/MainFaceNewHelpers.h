#pragma once

// What the lobby hub's files share: its requests, its scene changes and its buttons. Internal to
// Classes/lobby.

#include "engine/MenuItem.h"

namespace engine {
class MenuItemSprite;
class Node;
class Scene;
}  // namespace engine
namespace google::protobuf {
class MessageLite;
}

namespace mainfacenew {

void sendRequest(int sub, const google::protobuf::MessageLite* body);

// The scene replaces the running one, the broadcast panel told `radioFlag` first.
void replaceScene(engine::Scene* scene, int radioFlag);

// A new scene holding the layer (none when null).
engine::Scene* sceneWith(engine::Node* layer);

// A lobby button: the picture, pressed the picture with the light behind it.
engine::MenuItemSprite* lobbyButton(const char* picture, float lightScale, engine::MenuCallback callback);

}  // namespace mainfacenew
