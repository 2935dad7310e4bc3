#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}

// The phone-credit assistant.
class WinChargeAssist : public engine::Layer {
public:
    static constexpr int kSceneTag = 109;
    static constexpr int kTag = 106;

    // Null when initialisation fails.
    static WinChargeAssist* create();
    // A new scene (tag 109) holding a new page (tag 106).
    static engine::Scene* scene();
};
