#include "lobby/GlobalRadio.h"

#include "engine/ClippingLayer.h"
#include "engine/Director.h"
#include "engine/Layer.h"

namespace {
constexpr float kStripHeight = 34;
constexpr float kWidthMargin = 316;  // 800 - 484
}  // namespace

GlobalRadio* GlobalRadio::GetRadioObject() {
    static GlobalRadio* manager = new GlobalRadio();  // lives for the run
    return manager;
}

void GlobalRadio::set_scene_flag(int flag) { GetRadioObject()->sceneFlag_ = flag; }

int GlobalRadio::sceneFlag() { return GetRadioObject()->sceneFlag_; }

engine::Node* GlobalRadio::CreateRadioLayer(int x, int y) {
    GlobalRadio* manager = GetRadioObject();
    ReleaseRadioLayer();
    engine::Layer* panel = engine::Layer::create();
    panel->setPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    manager->lobbyPanel_ = panel;
    return panel;
}

void GlobalRadio::ReleaseRadioLayer() {
    GlobalRadio* manager = GetRadioObject();
    if (!manager->lobbyPanel_) return;
    manager->lobbyPanel_->removeFromParentAndCleanup(true);
    manager->lobbyPanel_ = nullptr;
}

engine::Node* GlobalRadio::radioLayer() { return GetRadioObject()->lobbyPanel_.get(); }

void GlobalRadio::updateinfo() {}

engine::Node* GlobalRadio::CreateRadioLayerForGameRun(int x, int y) {
    GlobalRadio* manager = GetRadioObject();
    ReleaseRadioLayerForGameRun();
    engine::Director* director = engine::Director::getInstance();
    const float width = director->getVisibleSize().width - kWidthMargin;
    engine::ClippingLayer* strip = engine::ClippingLayer::create(engine::Color4B{0, 0, 0, 0}, width, kStripHeight);
    strip->setPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    manager->gameRunStrip_ = strip;
    return strip;
}

void GlobalRadio::ReleaseRadioLayerForGameRun() {
    GlobalRadio* manager = GetRadioObject();
    if (!manager->gameRunStrip_) return;
    manager->gameRunStrip_->removeFromParentAndCleanup(true);
    manager->gameRunStrip_ = nullptr;
}

bool GlobalRadio::inGameRun() { return static_cast<bool>(GetRadioObject()->gameRunStrip_); }
