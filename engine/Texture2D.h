#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Image;

// A picture's size (pixels, one point each) and, when it was made from decoded or raw data,
// its RGBA8888 pixels. Textures of packaged images take their size from the image manifest and
// carry no pixels.
class Texture2D : public Ref {
public:
    static Texture2D* create();

    // A listed image of the given size.
    bool initWithSize(const std::string& fileName, Size size);
    // `fileName`: the picture file the image was read from, when it can be read again.
    bool initWithImage(const Image* image, const std::string& fileName = {});
    // `width * height * 4` RGBA bytes, copied.
    bool initWithData(const std::uint8_t* rgba, int width, int height);

    Size getContentSize() const { return size_; }
    int getPixelsWide() const { return static_cast<int>(size_.width); }
    int getPixelsHigh() const { return static_cast<int>(size_.height); }
    // The file the texture came from; empty for one made from data.
    const std::string& getFileName() const { return fileName_; }
    const std::vector<std::uint8_t>& getPixels() const { return pixels_; }

private:
    Texture2D() = default;
    std::string fileName_;
    Size size_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
