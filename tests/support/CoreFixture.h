#pragma once

#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/ProcessState.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace coretest {

// A fresh process state (resetProcessState) and a fresh writable directory (and an empty
// packaged resource root, for tests that ship their own files), removed afterwards; the
// engine's file utilities and settings point there. Objects autoreleased by a test are
// released at its end.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        ASSERT_FALSE(root_.location().empty());
        std::filesystem::create_directories(writable());
        std::filesystem::create_directories(packaged());
        engine::FileUtils::getInstance()->setWritablePath(writable());
    }
    void TearDown() override {
        engine::AutoreleasePool::getInstance().drain();  // as the end of a frame does
        dropImageCaches();
        engine::SettingsStore::resetInstance();
        engine::FileUtils::resetInstance();
    }

    std::string writable() const { return root_.path() + "writable/"; }
    std::string packaged() const { return root_.path() + "packaged/"; }

    // Makes `packaged()` the packaged resource root.
    void usePackagedRoot() { engine::FileUtils::getInstance()->setResourceRoot(packaged()); }

    static void writeText(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string readText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    // Images cached under another resource root would outlive it.
    static void dropImageCaches() {
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
    }

    testsupport::TempDirectory root_;
};

// A full-screen layer that claims and counts the touches it is offered; tests put it under the
// widget they check.
class CountingPage : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CountingPage)
    bool init() override {
        if (!engine::Layer::init()) return false;
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    bool touchBegan(engine::Touch*, engine::Event*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

}  // namespace coretest
