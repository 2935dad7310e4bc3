/*
 * Declares the gradient's state and its accessors. The setters only store values, except that the
 * start colour is shared with the node's colour, so changing either changes both.
 */
#pragma once

#include "engine/LayerColor.h"

namespace engine {

// A colour layer whose fill runs from a start colour to an end colour along a direction.
class LayerGradient : public LayerColor {
public:
    // Starts as opaque black at both ends, window size.
    static LayerGradient* create();
    // Direction (0, -1): from top (start) to bottom (end).
    static LayerGradient* create(Color4B start, Color4B end);
    static LayerGradient* create(Color4B start, Color4B end, Vec2 direction);
    bool init() override;
    using LayerColor::initWithColor;
    bool initWithColor(Color4B start, Color4B end, Vec2 direction);

    Color3B getStartColor() const { return getColor(); }
    void setStartColor(Color3B color) { setColor(color); }
    Color3B getEndColor() const { return endColor_; }
    void setEndColor(Color3B color) { endColor_ = color; }
    // Held apart from the node's own opacity: setOpacity does not alter this value, nor does
    // setStartOpacity alter the node's.
    std::uint8_t getStartOpacity() const { return startOpacity_; }
    void setStartOpacity(std::uint8_t opacity) { startOpacity_ = opacity; }
    std::uint8_t getEndOpacity() const { return endOpacity_; }
    void setEndOpacity(std::uint8_t opacity) { endOpacity_ = opacity; }
    Vec2 getVector() const { return vector_; }
    // Stored exactly as given, without normalising its length.
    void setVector(Vec2 direction) { vector_ = direction; }
    bool isCompressedInterpolation() const { return compressedInterpolation_; }
    void setCompressedInterpolation(bool compressed) { compressedInterpolation_ = compressed; }

private:
    // Has no counterpart in the base class, unlike the start colour.
    Color3B endColor_ = Color3B::BLACK;
    std::uint8_t startOpacity_ = 255;
    std::uint8_t endOpacity_ = 255;
    Vec2 vector_{0, -1};
    bool compressedInterpolation_ = true;
};

}  // namespace engine
