#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}

// The ingot shop.
class NewShopScene : public engine::Layer {
public:
    static constexpr int kSceneTag = 13132;
    static constexpr int kTag = 13133;

    // Null when initialisation fails.
    static NewShopScene* create();
    // A new scene (tag 13132) holding a new shop page (tag 13133).
    static engine::Scene* scene();

    // Where back returns: 0 the lobby, 3 the task screen, 7 the phone-credit assistant.
    static void setEntryType(int type);
    static int entryType();
};
