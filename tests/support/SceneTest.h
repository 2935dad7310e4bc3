#pragma once

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "support/ClientHarness.h"
#include "support/ProcessState.h"

namespace testsupport {

// A test with a client harness whose first running scene is `scene`, in a fresh process state.
// A fixture that puts nodes on the scene before it starts does so in buildScene().
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessState();
        buildScene();
        harness.runScene(scene);
    }
    virtual void buildScene() {}

    ClientHarness harness;
    engine::Scene* scene = engine::Scene::create();
};

}  // namespace testsupport
