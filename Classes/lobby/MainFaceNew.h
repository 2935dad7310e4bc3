#pragma once

#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"

namespace engine {
class Scene;
}

// The lobby: an empty lobby layer in its scene, and quick seating.
class MainFaceNew : public engine::Layer, public ALertCustomNewDelegate {
public:
    // The lobby layer's tag in its scene.
    static constexpr int kTag = 8886;
    static constexpr int kReenterAlertTag = 4;

    // Null when initialisation fails.
    static MainFaceNew* create();
    // A new scene holding a new lobby layer (tag 8886).
    static engine::Scene* createScene();

    // Quick seating: the first coin room 0-3 whose range (both ends inclusive) holds `coins`,
    // else room 4 when `coins` reaches its minimum; that room is entered through the loading
    // scene. Nothing happens when no room fits.
    static void gotoGameRoomMatch(unsigned coins);
    // Enters room `room` through the loading scene (no transition).
    static void enterRoom(int room);
    // Enters the game state's room again.
    static void enterCurrentRoom();

    // An alert with the text, sure and cancel, tag 4; its sure enters the current room again.
    void showAlert(const char* text);

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}
};
