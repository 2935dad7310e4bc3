#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}

// The lobby: an empty lobby layer in its scene, and quick seating.
class MainFaceNew : public engine::Layer {
public:
    // The lobby layer's tag in its scene.
    static constexpr int kTag = 8886;

    // Null when initialisation fails.
    static MainFaceNew* create();
    // A new scene holding a new lobby layer (tag 8886).
    static engine::Scene* createScene();

    // Quick seating: the first coin room 0-3 whose range (both ends inclusive) holds `coins`,
    // else room 4 when `coins` reaches its minimum; that room is entered through the loading
    // scene. Nothing happens when no room fits.
    static void gotoGameRoomMatch(unsigned coins);
};
