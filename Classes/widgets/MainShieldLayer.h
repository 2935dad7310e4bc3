#pragma once

#include "engine/Layer.h"

// A full-screen touch barrier: with touch switched on it takes every touch that begins, at
// priority -1000, and swallows it.
class MainShieldLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -1000;

    ENGINE_CREATE_FUNC(MainShieldLayer)
    void registerWithTouchDispatcher() override;

protected:
    MainShieldLayer() = default;
};
