#pragma once

#include "engine/Layer.h"

// The fruit machine.
class FruitMachine : public engine::Layer {
public:
    static constexpr int kSceneTag = 44;
    static constexpr int kTag = 45;

    // Null when initialisation fails.
    static FruitMachine* create();

    // 0: back returns to the lobby; 1: to the task screen.
    int returnTarget = 0;
};
