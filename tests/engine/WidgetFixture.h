#pragma once

#include <string>

#include "EngineFixture.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace enginetest {

// An engine test whose packaged resources are the fixtures of tests/engine/fixtures, with fresh
// texture and sprite-frame caches.
class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setResourceRoot(ENGINE_FIXTURE_DIR);
    }
    void TearDown() override {
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::resetInstance();
        EngineTest::TearDown();
    }

    // Taps a point given in design coordinates through the touch dispatcher.
    static void tapAt(float x, float y) { director()->getTouchDispatcher()->simulateTap(engine::Vec2(x, y)); }
};

}  // namespace enginetest
