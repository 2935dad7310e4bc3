#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}

// The tournament list.
class PlaygroundLayer : public engine::Layer {
public:
    // The list layer alone; null when initialisation fails.
    static PlaygroundLayer* createLayer();
    // A new scene holding a new list.
    static engine::Scene* scene();

    // 1: opened from the task screen.
    int fromTask = 0;
};
