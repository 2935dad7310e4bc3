#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// A decoded picture: RGBA8888 pixels, rows from the top. Reads PNG and JPEG data (told apart by
// their signatures) and writes either format.
class Image : public Ref {
public:
    enum class Format { Png, Jpeg };

    static Image* create();
    // Decodes PNG or JPEG bytes; false (image left empty) for anything else or corrupt data.
    bool initWithImageData(const std::uint8_t* data, std::size_t size);
    // Copies `width * height * 4` RGBA bytes.
    bool initWithRawData(const std::uint8_t* rgba, int width, int height);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<std::uint8_t>& getData() const { return pixels_; }
    bool empty() const { return pixels_.empty(); }

    // The encoded file bytes; empty on failure. JPEG drops the alpha channel.
    std::vector<std::uint8_t> encode(Format format) const;
    // Writes an absolute path atomically.
    bool saveToFile(const std::string& path, Format format) const;

private:
    Image() = default;
    bool decodePng(const std::uint8_t* data, std::size_t size);
    bool decodeJpeg(const std::uint8_t* data, std::size_t size);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
