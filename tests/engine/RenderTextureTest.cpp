/*
 * Checks that a scene visited into a render texture can be saved as PNG or JPEG and read back with
 * the right size and colour. Drawing counts only between beginWithClear and end, and saveToFile
 * then writes below the writable path, which each test points at a temporary directory. The PNG is
 * read with libpng directly, so the engine's own decoder cannot hide a mistake in its encoder.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <vector>

#include "support/TempDirectory.h"
#include "WidgetFixture.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

namespace {

using engine::Image;
using engine::RenderTexture;

using RenderTextureTest = enginetest::WidgetTest;

TEST_F(RenderTextureTest, SavedPngAndJpegReadBackAtTheWindowSize) {
    testsupport::TempDirectory directory;
    // The saves below pass bare file names, and this decides where they land.
    engine::FileUtils::getInstance()->setWritablePath(directory.path());
    engine::Scene* scene = runScene();
    scene->addChild(engine::Sprite::create("icon.png"));
    engine::Node* hidden = engine::Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden);

    const engine::Size window = director()->getWinSize();
    RenderTexture* texture = RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    ASSERT_NE(texture, nullptr);
    texture->visit(scene);  // outside a pass: nothing drawn
    EXPECT_EQ(texture->getVisitedNodeCount(), 0u);
    texture->beginWithClear(1, 0, 0, 1);
    texture->visit(scene);
    texture->end();
    // The parent is listed before its child, and the hidden node is missing because invisible
    // nodes are skipped.
    EXPECT_EQ(texture->getVisitedNodeTypes(), (std::vector<std::string>{"Scene", "Sprite"}));

    ASSERT_TRUE(texture->saveToFile("shot.png", Image::Format::Png));
    png_image png;
    // libpng's simplified API needs the struct cleared and its version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, (directory.path() + "shot.png").c_str()));
    EXPECT_EQ(png.width, 800u);
    EXPECT_EQ(png.height, 480u);
    // PNG_IMAGE_SIZE works from the format and the dimensions, so the format must be set after the
    // header is read and before the buffer is sized: 800 x 480 x 4 bytes.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
    // The first pixel lies away from the sprite, so it shows the clear colour of opaque red.
    EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + 4), (std::vector<std::uint8_t>{255, 0, 0, 255}));

    ASSERT_TRUE(texture->saveToFile("scrshot.jpg", Image::Format::Jpeg));
    auto bytes = engine::FileUtils::getInstance()->getFileData(directory.path() + "scrshot.jpg");
    ASSERT_TRUE(bytes.has_value());
    Image* jpeg = Image::create();
    ASSERT_TRUE(jpeg->initWithImageData(bytes->data(), bytes->size()));
    // JPEG is lossy, so the size is compared exactly but the colour only against limits.
    EXPECT_EQ(jpeg->getWidth(), 800);
    EXPECT_EQ(jpeg->getHeight(), 480);
    EXPECT_GT(jpeg->getData()[0], 240);  // red survives the compression
    EXPECT_LT(jpeg->getData()[1], 15);
}

TEST_F(RenderTextureTest, UnsafeNamesAndBadSizesAreRefused) {
    testsupport::TempDirectory directory;
    engine::FileUtils::getInstance()->setWritablePath(directory.path());
    // A zero side gives no texture, so callers have to check the result for null.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    RenderTexture* texture = RenderTexture::create(4, 4);
    // A name that climbs out of the writable path is refused, and so is an empty one.
    EXPECT_FALSE(texture->saveToFile("../escape.png", Image::Format::Png));
    EXPECT_FALSE(texture->saveToFile("", Image::Format::Png));

    // Pictures read from files become textures of their real size.
    ASSERT_TRUE(texture->saveToFile("small.png", Image::Format::Png));
    engine::Sprite* sprite = engine::Sprite::create(directory.path() + "small.png");
    ASSERT_NE(sprite, nullptr);
    // The size comes from the decoded picture, which matches the 4 x 4 texture saved above.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(4, 4));
    // The bytes open like a PNG but stop after eleven, so recognising the start of a file is not
    // enough; decoding has to fail cleanly.
    const std::uint8_t garbage[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};
    EXPECT_FALSE(Image::create()->initWithImageData(garbage, sizeof garbage));
}

}  // namespace
