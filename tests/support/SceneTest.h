#pragma once

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "support/ClientHarness.h"

namespace testsupport {

// A test with a client harness whose first running scene is `scene`. A fixture that puts nodes on
// the scene before it starts does so in its own SetUp, then calls SceneTest::SetUp().
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { harness.runScene(scene); }

    ClientHarness harness;
    engine::Scene* scene = engine::Scene::create();
};

}  // namespace testsupport
