#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class Node;

// What a named sprite frame shows, for frames whose look the engine cannot know (it has no
// artwork): draws the frame on the canvas of the sprite (or 9-slice) showing it and returns
// true, or returns false to leave it to the default fill. Whether it draws depends on the name
// only, what it draws on the name and the canvas size, and it stays inside the canvas.
using FramePainter = std::function<bool(const std::string& frameName, Canvas& canvas)>;

// The software renderer: draws node trees with cairo into a picture of width x height pixels,
// one point per pixel, (0, 0) at the picture's lower-left corner. The same tree gives the same
// bytes.
//
// Order: a node's children of negative z-order, then the node, then its other children
// (children in z-order, then order of arrival). A hidden node hides its subtree. Colour and
// opacity are the displayed ones (cascading as the node classes say); each node is placed by
// its full transform (position, anchor, scale, rotation; a sprite's flips). A node whose
// transform collapses (a scale of 0) draws nothing.
//
// What each kind of node draws, in its own space:
//   - colour layers: their rectangle in their colour; gradient layers: the gradient along their
//     vector (start colour and opacity at its tail);
//   - labels: each laid-out line in the CJK font at the label's size and alignment, inside the
//     label's rectangle; text fields show their shown text, the placeholder in its colour
//     (carets are the screens' own nodes);
//   - atlas labels: each character that the map has, in its cell, in the map's colour;
//   - sprites, 9-slices and the image widgets (panel background, button state image, image
//     view): the picture's pixels when the texture has some (pictures made from data or read
//     from files); else what a frame painter draws for the frame name; else a flat fill in a
//     colour derived from the image name and rectangle, outlined, with the name written small
//     inside (a 9-slice also marks its centre rectangle);
//   - particle systems: a ring at the emitter and a few dots where particles fly;
//   - a transition scene: the outgoing scene, then the incoming one.
// Scroll and table views show their children only inside the view rectangle; a clipping layer
// shows its children only inside its scissor rectangle.
//
// A sprite whose subtree is nothing but painter-drawn sprites lying inside it (a card face) is
// drawn once per look and pixel size into a picture the renderer keeps, and that picture is
// placed on each later draw (on whole pixels when it is not scaled or turned).
class Renderer {
public:
    // A transparent picture; sizes are at least one pixel.
    Renderer(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

    void clear(Color4B colour);
    // Draws `node` and its visible subtree, placed by the node's own transform (its parents'
    // are not applied: a scene has none). `drawn`, when given, receives each node visited, a
    // node before its children.
    void draw(const Node* node, std::vector<const Node*>* drawn = nullptr);

    // RGBA8888, rows from the top, not premultiplied.
    std::vector<std::uint8_t> getPixels() const;

    // Installs (or replaces) a painter under `key`; painters are asked in the order of their keys.
    static void setFramePainter(const std::string& key, FramePainter painter);

private:
    struct Inherited;
    void resetContext();
    void drawTree(const Node* node, const Inherited& inherited, std::vector<const Node*>* drawn);
    void drawChildren(const Node* node, std::size_t from, std::size_t to, const Inherited& inherited,
                      std::vector<const Node*>* drawn);
    // `inherited`: what the parent passes down; `shown`: the node's displayed colour and opacity.
    void drawContent(const Node* node, const Inherited& inherited, const Inherited& shown,
                     std::vector<const Node*>* drawn);

    // True when the subtree was drawn from (or into) the kept pictures.
    bool drawKeptPicture(const Node* node, const Inherited& inherited, std::vector<const Node*>* drawn);
    void clearKeptPictures();

    int width_;
    int height_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    std::unordered_map<std::string, cairo_surface_t*> keptPictures_;
    std::size_t keptBytes_ = 0;
    unsigned keptGeneration_ = 0;
};

}  // namespace engine
