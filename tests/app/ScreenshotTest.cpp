/*
 * Checks that saveScreenshot writes the running scene as a PNG of the window's size, and that it
 * gives a reason when there is no scene. The first test places coloured bands at the edges of the
 * visible area, saves the picture, decodes it again and probes single pixels on both sides of the
 * bands' borders. Both tests reset the director first, since it is shared by the process.
 */
#include "Screenshot.h"

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "support/ProcessState.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};

// Lets a failed comparison print the colours; GoogleTest finds the operator because it stands in
// the same namespace as Pixel.
std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << "," << p.g << "," << p.b << ")";
}

// A window of 1280 x 720 shows the 800 x 480 design at 1.6 times, its bottom and top 15 points
// cropped: the picture has the window's size and shows what the window shows.
TEST(ScreenshotTest, ThePictureIsTheWindowWithTheSceneWhereTheDirectorPutsIt) {
    testsupport::resetProcessState();
    engine::Director::reset();
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(1280, 720);
    engine::Scene* scene = engine::Scene::create();
    auto band = [scene](engine::Color4B colour, float x, float y, float width, float height) {
        engine::LayerColor* layer = engine::LayerColor::create(colour, width, height);
        layer->setPosition(x, y);
        scene->addChild(layer);
    };
    band(engine::Color4B(255, 0, 0, 255), 0, 0, 800, 15);       // cropped away
    band(engine::Color4B(0, 0, 255, 255), 0, 15, 800, 10);      // the window's lowest 16 pixels
    // At 1.6 times, x 790 falls on pixel 1264, and y 455 on (455 - 15) * 1.6 = 704 from the
    // bottom. The square therefore fills the last 16 pixels both ways.
    band(engine::Color4B(0, 255, 0, 255), 790, 455, 10, 10);    // its top right corner
    director->runWithScene(scene);
    director->mainLoopStep();

    testsupport::TempDirectory folder;
    const std::string file = folder.path() + "shot.png";
    std::ostringstream out;
    EXPECT_EQ(app::saveScreenshot(file, out), std::nullopt);
    EXPECT_EQ(out.str(), "pdk-client: screenshot " + file + "\n");
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    engine::Image* image = engine::Image::create();
    ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
    ASSERT_EQ(image->getWidth(), 1280);
    ASSERT_EQ(image->getHeight(), 720);
    auto at = [image](int x, int fromBottom) {
        // Rows are stored from the top, so fromBottom 0 reads row 719 and fromBottom 719 reads row
        // 0. A pixel takes four bytes, of which the alpha is left out.
        const std::uint8_t* p = &image->getData()[(static_cast<std::size_t>(719 - fromBottom) * 1280 + x) * 4];
        return Pixel{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(0, 0), (Pixel{0, 0, 255}));
    EXPECT_EQ(at(1279, 15), (Pixel{0, 0, 255}));
    // The blue band ends after row 15, so row 17 already shows the black background. In the same
    // way 1262 below lies just left of the green square, which begins at 1264.
    EXPECT_EQ(at(640, 17), (Pixel{0, 0, 0}));
    EXPECT_EQ(at(1279, 719), (Pixel{0, 255, 0}));
    EXPECT_EQ(at(1265, 705), (Pixel{0, 255, 0}));
    EXPECT_EQ(at(1262, 719), (Pixel{0, 0, 0}));
    // The scene's own placement is left as it was.
    EXPECT_EQ(scene->getScale(), 1.0f);
    EXPECT_EQ(scene->getPosition().x, 0.0f);
    EXPECT_EQ(scene->getPosition().y, 0.0f);
    engine::Director::reset();
}

// The result is empty on success and holds the reason otherwise. Without a scene nothing is
// reported on the stream either.
TEST(ScreenshotTest, NoRunningSceneIsAReason) {
    testsupport::resetProcessState();
    engine::Director::reset();
    std::ostringstream out;
    EXPECT_EQ(app::saveScreenshot("/tmp/never-written.png", out), "no running scene");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
