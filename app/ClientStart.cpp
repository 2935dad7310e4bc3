#include "ClientStart.h"

#include "engine/Director.h"
#include "engine/Scene.h"

namespace app {

void startClient() {
    // No client yet: an empty scene keeps the main loop going.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
}

}  // namespace app
