/*
 * Checks sprites and the texture and frame caches behind them against the fixture images: loading
 * by name, sharing, asynchronous loading, atlas frames, animation and stretched panels. The
 * factories leave new objects to the autorelease pool, so a bare pointer holds until the next
 * step() drains it; a test that needs a sprite for longer keeps a RefPtr or adds it to the running
 * scene. The caches are singletons, which the fixture's teardown destroys so that the counts
 * asserted here start from nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrameCache;
using engine::Texture2D;
using engine::TextureCache;
using engine::Vec2;

using SpriteTest = enginetest::WidgetTest;

TEST_F(SpriteTest, ListedImageGivesItsSizeAndUnknownImageFailsWithALogLine) {
    Sprite* sprite = Sprite::create("alert/backbg.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(300, 200));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->describe(), "alert/backbg.png");

    // The capture has to exist before the failing create, because the log line it is asked for is
    // written during that call.
    engine::LogCapture capture;
    EXPECT_EQ(Sprite::create("no/such.png"), nullptr);
    EXPECT_TRUE(capture.contains("cannot load no/such.png"));
    // A failed load must leave no entry under its key, or a later lookup would take it for a
    // loaded texture.
    EXPECT_EQ(TextureCache::getInstance()->textureForKey("no/such.png"), nullptr);
}

TEST_F(SpriteTest, TexturesAreSharedAndUnusedOnesAreDropped) {
    TextureCache* cache = TextureCache::getInstance();
    // The RefPtr adds a reference that outlives step(). The other two sprites have the pool's
    // alone and go when it drains.
    engine::RefPtr<Sprite> kept(Sprite::create("button.png"));
    Sprite* same = Sprite::create("button.png");
    Sprite::create("panel.png");
    EXPECT_EQ(kept->getTexture(), same->getTexture());
    // Three sprites but two files: button.png was requested twice and counts once.
    EXPECT_EQ(cache->textureCount(), 2u);

    step();  // the pool drains: only `kept` still holds a texture
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureCount(), 1u);
    EXPECT_EQ(cache->textureForKey("button.png"), kept->getTexture());

    // The return value is the number of textures reloaded, here the one left after the unused
    // panel.png was dropped.
    EXPECT_EQ(cache->reloadAllTextures(), 1u);
    EXPECT_EQ(kept->getTexture()->getContentSize(), Size(120, 40));
    cache->removeAllTextures();
    EXPECT_EQ(cache->textureCount(), 0u);
    EXPECT_EQ(kept->getTexture()->getContentSize(), Size(120, 40));  // the sprite keeps its own
}

TEST_F(SpriteTest, AsyncLoadCallsBackInsideAMainLoopStepAlsoOnFailure) {
    struct Target : engine::Ref {};
    // Counting the references: new gives 1, the pending load adds 1, and the release below takes
    // the test's own away, which leaves 1. The test does not touch the target after the step.
    auto* target = new Target();
    std::vector<std::pair<std::string, Texture2D*>> calls;
    TextureCache::getInstance()->addImageAsync(
        "panel.png", [&](Texture2D* texture) { calls.emplace_back("panel", texture); }, target);
    TextureCache::getInstance()->addImageAsync("missing.png",
                                               [&](Texture2D* texture) { calls.emplace_back("missing", texture); });
    target->release();  // the pending load keeps it alive
    EXPECT_EQ(target->getReferenceCount(), 1u);
    EXPECT_TRUE(calls.empty());

    step();
    // Both callbacks run in this one step, in the order of the requests. The size is asserted
    // first because the entries are indexed below.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "panel");
    ASSERT_NE(calls[0].second, nullptr);
    EXPECT_EQ(calls[0].second->getContentSize(), Size(200, 100));
    EXPECT_EQ(calls[1].first, "missing");
    EXPECT_EQ(calls[1].second, nullptr);
    EXPECT_EQ(TextureCache::getInstance()->pendingAsyncCount(), 0u);
}

TEST_F(SpriteTest, SpriteFramesComeFromTheAtlasAndOutsideFramesAreSkipped) {
    engine::LogCapture capture;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("coins.plist"));
    // coin1.png to coin3.png make up the three; outside.png is named in the log but not counted.
    EXPECT_EQ(frames->frameCount(), 3u);
    EXPECT_TRUE(capture.contains("outside.png"));

    Sprite* coin = Sprite::createWithSpriteFrameName("coin2.png");
    ASSERT_NE(coin, nullptr);
    // The coins are 40 x 40 cells side by side, so the second starts at x = 40. The sprite takes
    // its size from the cell, not from the whole atlas.
    EXPECT_EQ(coin->getTextureRect(), Rect(40, 0, 40, 40));
    EXPECT_EQ(coin->getContentSize(), Size(40, 40));
    EXPECT_EQ(coin->getTexture()->getFileName(), "coins.png");
    EXPECT_EQ(coin->describe(), "coin2.png");

    EXPECT_EQ(Sprite::createWithSpriteFrameName("coin9.png"), nullptr);
    EXPECT_FALSE(frames->addSpriteFramesWithFile("missing.plist"));
}

TEST_F(SpriteTest, FrameAnimationShowsEachFrameOnTheSprite) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("coins.plist"));
    Sprite* coin = Sprite::createWithSpriteFrameName("coin1.png");
    // Being on the running scene lets the action advance with each step and keeps the sprite alive
    // when the pool drains.
    runScene()->addChild(coin);
    engine::Animation* animation = engine::Animation::create();
    animation->addSpriteFrame(frames->getSpriteFrameByName("coin2.png"));
    animation->addSpriteFrame(frames->getSpriteFrameByName("coin3.png"));
    // Each picture holds for 0.1 s, so the first step must still fall within coin2.png, and five
    // steps together must pass 0.1 s and reach coin3.png.
    animation->setDelayPerUnit(0.1f);
    coin->runAction(engine::Animate::create(animation));
    step();
    EXPECT_EQ(coin->describe(), "coin2.png");
    step(4);
    EXPECT_EQ(coin->describe(), "coin3.png");
}

TEST_F(SpriteTest, TextureRectFlipAndRawPixelTextures) {
    Sprite* sprite = Sprite::create("panel.png", Rect(10, 10, 50, 20));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(50, 20));
    sprite->setFlipX(true);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_FALSE(sprite->isFlipY());

    // Four bytes a pixel for 2 x 3 pixels makes 24 bytes.
    const std::vector<std::uint8_t> white(4 * 2 * 3, 255);
    Texture2D* pixels = Texture2D::create();
    ASSERT_TRUE(pixels->initWithData(white.data(), 2, 3));
    EXPECT_EQ(pixels->getPixels().size(), white.size());

    sprite->setTexture(pixels);  // keeps its rectangle
    EXPECT_EQ(sprite->getTexture(), pixels);
    EXPECT_EQ(sprite->getContentSize(), Size(50, 20));
    sprite->setTextureRect(Rect(0, 0, 2, 3));
    EXPECT_EQ(sprite->getContentSize(), Size(2, 3));

    Sprite* empty = Sprite::create();
    empty->setTexture(pixels);  // a sprite without a texture shows the whole new one
    EXPECT_EQ(empty->getContentSize(), Size(2, 3));
    // A width of zero is refused, even though the data pointer is valid.
    EXPECT_FALSE(Texture2D::create()->initWithData(white.data(), 0, 3));
}

TEST_F(SpriteTest, Scale9SpriteKeepsInsetsAndTakesThePreferredSize) {
    using engine::Scale9Sprite;
    // The insets name the middle part: 30 to 270 across and 30 to 170 down, which leaves borders
    // of 30 on each side. At 360 x 150 the borders keep their size, so the middle becomes 360 - 60
    // = 300 by 150 - 60 = 90.
    Scale9Sprite* panel = Scale9Sprite::create("alert/backbg.png", Rect(0, 0, 300, 200), Rect(30, 30, 240, 140));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getOriginalSize(), Size(300, 200));
    EXPECT_EQ(panel->getContentSize(), Size(300, 200));
    panel->setPreferredSize(Size(360, 150));
    EXPECT_EQ(panel->getContentSize(), Size(360, 150));
    EXPECT_EQ(panel->getPreferredSize(), Size(360, 150));
    EXPECT_EQ(panel->getCapInsets(), Rect(30, 30, 240, 140));
    EXPECT_EQ(panel->getCentreRect(), Rect(30, 30, 300, 90));  // the stretched middle at 360 x 150

    Scale9Sprite* defaults = Scale9Sprite::create("panel.png");
    ASSERT_NE(defaults, nullptr);
    // Without insets the middle third is used in both directions, here of a 200 x 100 image.
    EXPECT_EQ(defaults->getCapInsets(), Rect(200 / 3.0f, 100 / 3.0f, 200 / 3.0f, 100 / 3.0f));
    EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);
}

}  // namespace
