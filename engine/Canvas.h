#pragma once

#include <string_view>

#include "engine/Geometry.h"
#include "engine/LabelTTF.h"

typedef struct _cairo cairo_t;

namespace engine {

// Drawing in one node's own space, for the renderer and for frame painters: points, origin at
// the node's lower-left corner, y up, the node's full transform applied. Every colour is
// multiplied by the node's displayed colour and its alpha by the node's displayed opacity.
class Canvas {
public:
    Canvas(cairo_t* cairo, Size size, Color3B tint, std::uint8_t opacity);

    // The node's content size.
    Size getSize() const { return size_; }
    // The length in points of one pixel of the picture (for hairlines).
    float pixel() const;

    void fillRect(const Rect& rect, Color4B colour, float cornerRadius = 0);
    void strokeRect(const Rect& rect, Color4B colour, float lineWidth, float cornerRadius = 0);
    void fillCircle(Vec2 centre, float radius, Color4B colour);
    void strokeCircle(Vec2 centre, float radius, Color4B colour, float lineWidth);
    // One line of text (UTF-8; a broken sequence shows as U+FFFD) in the CJK font at
    // `fontSize`: the em box centred vertically in `box`, placed across it by `alignment`, and
    // narrowed to the box's width when the font's advances make it wider.
    void text(std::string_view utf8, const Rect& box, float fontSize, Color4B colour,
              TextHAlignment alignment = TextHAlignment::Center);
    // How far text() advances across one line of `utf8` at `fontSize` before any narrowing.
    static float advance(std::string_view utf8, float fontSize);

    cairo_t* cairo() const { return cairo_; }

private:
    void setSource(Color4B colour);
    void roundedRect(const Rect& rect, float radius);

    cairo_t* cairo_;
    Size size_;
    Color3B tint_;
    std::uint8_t opacity_;
};

}  // namespace engine
