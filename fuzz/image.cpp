// Image decoding: any bytes give a picture of the size it claims (within the side limit) or an
// empty image.

#include <cstdlib>

#include "FuzzEnvironment.h"
#include "engine/Image.h"
#include "engine/Ref.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    engine::Image* image = engine::Image::create();
    if (image->initWithImageData(bytes, size)) {
        const auto expected = static_cast<std::size_t>(image->getWidth()) * static_cast<std::size_t>(image->getHeight()) * 4;
        if (image->getWidth() <= 0 || image->getHeight() <= 0 || image->getData().size() != expected) std::abort();
    } else if (!image->empty()) {
        std::abort();
    }
    engine::AutoreleasePool::getInstance().drain();
    fuzzsupport::FuzzEnvironment::get().endInput();
    return 0;
}
