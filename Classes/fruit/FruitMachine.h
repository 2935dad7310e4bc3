#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}

// The fruit machine.
class FruitMachine : public engine::Layer {
public:
    static constexpr int kSceneTag = 44;
    static constexpr int kTag = 45;

    static constexpr int kBackToLobby = 0;
    static constexpr int kBackToTasks = 1;

    // Null when initialisation fails.
    static FruitMachine* create();
    // A new scene (tag 44) holding a new page (tag 45) with this return target.
    static engine::Scene* scene(int returnTarget = kBackToLobby);

    // 0: back returns to the lobby; 1: to the task screen.
    int returnTarget = 0;
};
