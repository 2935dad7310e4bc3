#pragma once

#include "engine/Layer.h"
#include "ted.pb.h"

namespace engine {
class Scene;
}

// The message centre.
class NetSysNews : public engine::Layer {
public:
    // Null when initialisation fails.
    static NetSysNews* create();
    // Stores the answer and returns a new scene holding a new message centre.
    static engine::Scene* createScene(const Ans_S_PDK_SYSTEM_LEAVE_MSG& answer);
    static const Ans_S_PDK_SYSTEM_LEAVE_MSG& storedNewsAnswer();
};
