#pragma once

#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace coretest {

// A fresh writable directory (and an empty packaged resource root, for tests that ship
// their own files), removed afterwards; the engine's file utilities and settings point there.
// Objects autoreleased by a test are released at its end.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "core-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "writable");
        std::filesystem::create_directories(root_ / "packaged");
        engine::FileUtils::getInstance()->setWritablePath(writable());
        engine::SettingsStore::resetInstance();
    }
    void TearDown() override {
        engine::AutoreleasePool::getInstance().drain();  // as the end of a frame does
        engine::SettingsStore::resetInstance();
        engine::FileUtils::resetInstance();
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    std::string writable() const { return (root_ / "writable").string() + "/"; }
    std::string packaged() const { return (root_ / "packaged").string() + "/"; }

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
    std::filesystem::path root_;
};

}  // namespace coretest
