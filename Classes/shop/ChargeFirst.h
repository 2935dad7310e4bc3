#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}

// The recharge hub.
class ChargeFirst : public engine::Layer {
public:
    // Null when initialisation fails.
    static ChargeFirst* create();
    // A new scene holding a new recharge hub.
    static engine::Scene* scene2();

    // Where the hub's back button returns: 1 opened from the table, 0 from the chat panel or a
    // room page.
    static void setEntryType(int type);
    static int entryType();
};
