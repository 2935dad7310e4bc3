#include "engine/RenderTexture.h"

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TreeDump.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
    auto* texture = new RenderTexture();
    if (!texture->init()) {
        delete texture;
        return nullptr;
    }
    texture->width_ = width;
    texture->height_ = height;
    texture->pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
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
    auto channel = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    const std::uint8_t colour[4] = {channel(r), channel(g), channel(b), channel(a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(colour, colour + 4, &pixels_[i]);
}

void RenderTexture::visit(const Node* node) {
    if (rendering_ && node) visitTree(node);
}

void RenderTexture::visitTree(const Node* node) {
    if (!node->isVisible()) return;
    visited_.push_back(nodeTypeName(node));
    for (const Node* child : node->getChildren()) visitTree(child);
}

void RenderTexture::end() { rendering_ = false; }

Image* RenderTexture::newImage() const {
    Image* image = Image::create();
    image->initWithRawData(pixels_.data(), width_, height_);
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, Image::Format format) const {
    FileUtils* files = FileUtils::getInstance();
    std::string path;
    if (!fileName.empty() && fileName.front() == '/')
        path = fileName;
    else if (FileUtils::isSafeRelativeName(fileName))
        path = files->getWritablePath() + fileName;
    if (path.empty() || !newImage()->saveToFile(path, format)) {
        log("render texture: cannot save %s", fileName.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
