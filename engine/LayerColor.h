#pragma once

#include "engine/Layer.h"

namespace engine {

// A layer filled with one colour; its colour and opacity are the node's own.
class LayerColor : public Layer {
public:
    // Transparent black, window size.
    static LayerColor* create();
    // Window size.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init() override;
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
};

}  // namespace engine
