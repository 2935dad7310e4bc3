#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LayerColor;
class ScrollView;
}  // namespace engine

// A scrolling grid of room tiles that highlights the tile under the finger. No screen opens it.
class NetRoomInfo : public engine::Layer {
public:
    static constexpr int kTileCount = 5;

    // Null when initialisation fails.
    static NetRoomInfo* create();
    // Builds the grid; false when the layer cannot be initialised.
    bool initLayer();
    // The tile picture of a room 0-4; "" for any other value.
    static std::string getTilePath(int room);

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    int pressedTile() const { return pressedTile_; }
    bool isPressed() const { return pressed_; }
    engine::ScrollView* scrollView() const { return scrollView_; }

private:
    NetRoomInfo() = default;

    int tileCount_ = kTileCount;
    engine::ScrollView* scrollView_ = nullptr;
    engine::LayerColor* container_ = nullptr;
    int pressedTile_ = -1;
    bool pressed_ = false;
    engine::Vec2 touchStart_;
};
