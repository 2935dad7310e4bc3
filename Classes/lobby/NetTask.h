#pragma once

#include "engine/Layer.h"
#include "ted.pb.h"

namespace engine {
class Scene;
}

// The task screen, built from the last stored task-state answer.
class NetTask : public engine::Layer {
public:
    // Null when initialisation fails.
    static NetTask* create();
    // Stores the answer and returns a new scene holding a new task screen.
    static engine::Scene* scene(const Ans_S_ZJH_CLIENT_TASK_CHECK& answer);
    // The last stored task-state answer.
    static const Ans_S_ZJH_CLIENT_TASK_CHECK& storedAnswer();
};
