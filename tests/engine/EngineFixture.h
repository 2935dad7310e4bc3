#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/ProcessState.h"

namespace enginetest {

// Each test starts in a fresh process state and starts and ends with a fresh director on an
// 800 x 480 frame.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        engine::Director::reset();
        director()->setFrameSize(800, 480);
    }
    void TearDown() override { engine::Director::reset(); }

    static engine::Director* director() { return engine::Director::getInstance(); }

    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director()->mainLoopStep();
    }

    // Starts `scene` (a new empty one by default) as the first running scene.
    static engine::Scene* runScene(engine::Scene* scene = nullptr) {
        if (!scene) scene = engine::Scene::create();
        director()->runWithScene(scene);
        return scene;
    }

    // Hooks recorded by RecordingLayer; it outlives the director's teardown.
    std::vector<std::string> log;
};

// A layer that writes its hooks and touches into a shared log as "<name>:<event>".
class RecordingLayer : public engine::Layer {
public:
    static RecordingLayer* create(std::vector<std::string>* log, std::string name) {
        auto* layer = new RecordingLayer();
        layer->log_ = log;
        layer->name_ = std::move(name);
        layer->init();
        layer->autorelease();
        return layer;
    }

    void onEnter() override {
        engine::Layer::onEnter();
        record("enter");
    }
    void onEnterTransitionDidFinish() override {
        engine::Layer::onEnterTransitionDidFinish();
        record("enterDone");
    }
    void onExitTransitionDidStart() override {
        engine::Layer::onExitTransitionDidStart();
        record("exitStart");
    }
    void onExit() override {
        engine::Layer::onExit();
        record("exit");
    }
    void keyBackClicked() override { record("back"); }
    void keyMenuClicked() override { record("menu"); }

    void record(const std::string& event) { log_->push_back(name_ + ":" + event); }

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

}  // namespace enginetest
