#pragma once

#include "engine/Layer.h"

namespace engine {
class Ref;
class Scene;
}  // namespace engine

// The development start menu: "单机游戏" opens a stand-alone table against two robots, "联网游戏"
// the login dialog. The shipped flow never opens it; the desktop driver does.
class HelloWorld : public engine::Layer {
public:
    enum Item { kStandAlone = 1, kNetwork = 2 };

    static engine::Scene* scene();
    static HelloWorld* create();
    bool init() override;

    void menuCallback(engine::Ref* sender);
};
