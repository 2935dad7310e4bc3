/*
 * Runs drawing passes into a Renderer of fixed size and saves the result. A pass goes begin, visit
 * for each root node, end; a visit outside it does nothing. The picture lasts from pass to pass,
 * since only beginWithClear wipes it, while the list of visited types starts anew each time.
 */
#include "engine/RenderTexture.h"

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TreeDump.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    // Refused before anything is allocated; a side may be 1 to 8192 pixels.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
    auto* texture = new RenderTexture();
    if (!texture->init()) {
        delete texture;
        return nullptr;
    }
    texture->width_ = width;
    texture->height_ = height;
    texture->renderer_ = std::make_unique<Renderer>(width, height);
    texture->setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    texture->autorelease();
    return texture;
}

void RenderTexture::begin() {
    rendering_ = true;
    visited_.clear();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    // Clamped, then rounded to nearest: 0.5 gives 127.5 + 0.5 = 128.
    auto channel = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    renderer_->clear(Color4B(channel(r), channel(g), channel(b), channel(a)));
}

void RenderTexture::visit(const Node* node) {
    if (!rendering_ || !node) return;
    std::vector<const Node*> drawn;
    renderer_->draw(node, &drawn);
    // Names are kept instead of node pointers, so the list stays valid after the nodes are gone.
    for (const Node* visited : drawn) visited_.push_back(nodeTypeName(visited));
}

void RenderTexture::end() { rendering_ = false; }

Image* RenderTexture::newImage() const {
    Image* image = Image::create();
    image->initWithRawData(renderer_->getPixels().data(), width_, height_);
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, Image::Format format) const {
    FileUtils* files = FileUtils::getInstance();
    std::string path;
    if (!fileName.empty() && fileName.front() == '/')
        path = fileName;
    else if (FileUtils::isSafeRelativeName(fileName))
        path = files->getWritablePath() + fileName;
    // `path` stays empty for a relative name that isSafeRelativeName refuses, and the save then
    // fails before an image is made.
    if (path.empty() || !newImage()->saveToFile(path, format)) {
        log("render texture: cannot save %s", fileName.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
