/*
 * Renders the running scene off screen and reduces the picture to a count of coarse colours, so a
 * test can tell a drawn screen from a blank one.
 */
#include "support/ScreenPicture.h"

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

namespace testsupport {

std::size_t screenPicture(const std::string& name) {
    engine::RenderTexture* texture = engine::RenderTexture::create(800, 480);
    texture->beginWithClear(0, 0, 0, 1);
    texture->visit(engine::Director::getInstance()->getRunningScene());
    texture->end();
    if (const char* directory = std::getenv("PDK_SCREENSHOT_DIR"); directory && *directory) {
        EXPECT_TRUE(texture->saveToFile(std::string(directory) + "/" + name + ".png", engine::Image::Format::Png));
    }
    std::set<int> tones;
    const std::vector<std::uint8_t>& pixels = texture->newImage()->getData();
    // Three bits per channel, alpha ignored: (255, 128, 0) becomes 7 * 64 + 4 * 8 + 0 = 480, so at
    // most 512 tones exist.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
        tones.insert(pixels[i] / 32 * 64 + pixels[i + 1] / 32 * 8 + pixels[i + 2] / 32);
    return tones.size();
}

}  // namespace testsupport
