// Pictures of the account screens as the renderer draws them. With PDK_SCREENSHOT_DIR set (as
// scripts/screenshots does) each picture is also written there as a PNG file.
#include "AccountScreenFixture.h"

#include "account/NetGameLogon.h"
#include "engine/RenderTexture.h"

#include <cstdlib>
#include <set>

namespace {

using accounttest::AccountScreenFixture;

class ScreenPicturesTest : public AccountScreenFixture {
protected:
    // The running scene's picture: the number of coarse colours in it; written out when asked.
    std::size_t picture(const std::string& name) {
        engine::RenderTexture* texture = engine::RenderTexture::create(800, 480);
        texture->beginWithClear(0, 0, 0, 1);
        texture->visit(engine::Director::getInstance()->getRunningScene());
        texture->end();
        if (const char* directory = std::getenv("PDK_SCREENSHOT_DIR"); directory && *directory) {
            EXPECT_TRUE(texture->saveToFile(std::string(directory) + "/" + name + ".png", engine::Image::Format::Png));
        }
        std::set<int> tones;
        const std::vector<std::uint8_t>& pixels = texture->newImage()->getData();
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
            tones.insert(pixels[i] / 32 * 64 + pixels[i + 1] / 32 * 8 + pixels[i + 2] / 32);
        return tones.size();
    }
};

TEST_F(ScreenPicturesTest, TheLoginDialogShowsItsFieldsAndButtons) {
    ASSERT_NE(show(NetGameLogon::scene()), nullptr);
    EXPECT_GE(picture("login-dialog"), 4u);
}

}  // namespace
