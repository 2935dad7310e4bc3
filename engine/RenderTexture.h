#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

// An off-screen picture of a given pixel size (transparent at first). A render pass draws the
// nodes it visits with the Renderer (each with its visible subtree, one point per pixel, the
// picture's lower-left corner at (0, 0)) over what the picture holds, and records the nodes it
// visited; saving writes a real PNG or JPEG file of that size.
class RenderTexture : public Node {
public:
    // Null for a size that is not positive.
    static RenderTexture* create(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }

    // Starts a pass; beginWithClear also fills the picture with the colour (0..1 components).
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws a node into the pass (ignored outside begin/end).
    void visit(const Node* node);
    void end();
    bool isRendering() const { return rendering_; }
    // Nodes drawn by the last pass, in visiting order (a node before its children).
    std::size_t getVisitedNodeCount() const { return visited_.size(); }
    const std::vector<std::string>& getVisitedNodeTypes() const { return visited_; }

    // The picture as an image (autoreleased).
    Image* newImage() const;
    // Writes the picture to `fileName` in the writable directory (a safe relative name), or to
    // an absolute path; false when it cannot be written.
    bool saveToFile(const std::string& fileName, Image::Format format) const;

private:
    RenderTexture() = default;

    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<Renderer> renderer_;
    bool rendering_ = false;
    std::vector<std::string> visited_;
};

}  // namespace engine
