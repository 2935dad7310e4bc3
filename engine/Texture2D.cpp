/*
 * Fills a texture with a size alone or with a copy of an image's pixels. The init methods check
 * their input before changing a field, so a failed call on a texture already in use leaves it as
 * it was.
 */
#include "engine/Texture2D.h"

#include "engine/Image.h"

namespace engine {

Texture2D* Texture2D::create() {
    auto* texture = new Texture2D();
    texture->autorelease();
    return texture;
}

bool Texture2D::initWithSize(const std::string& fileName, Size size) {
    if (size.width <= 0 || size.height <= 0) return false;
    fileName_ = fileName;
    size_ = size;
    // Drops pixels from an earlier init, which would not belong to the new size.
    pixels_.clear();
    return true;
}

bool Texture2D::initWithImage(const Image* image, const std::string& fileName) {
    if (!image || image->empty()) return false;
    fileName_ = fileName;
    size_ = Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    pixels_ = image->getData();
    return true;
}

bool Texture2D::initWithData(const std::uint8_t* rgba, int width, int height) {
    Image* image = Image::create();
    // No file name is passed on, which marks the texture as one that cannot be read again.
    return image->initWithRawData(rgba, width, height) && initWithImage(image);
}

}  // namespace engine
