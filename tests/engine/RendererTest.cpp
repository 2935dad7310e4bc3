/*
 * Draws small node trees into memory and checks the resulting pixels. Each test builds a tree and
 * hands its root to Picture, which clears to opaque black, draws once and keeps the bytes; the
 * checks then read single points, the rectangle around all ink, or the whole buffer. A Picture is
 * a snapshot, so a test that changes a node has to take a new one to see the effect. Ink means any
 * colour other than the black ground, so a node painted opaque black would count as not drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/ClippingLayer.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/LayerGradient.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TextFieldTTF.h"
#include "engine/WidgetButton.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Rect;
using engine::Renderer;
using engine::Size;
using engine::Vec2;

// The picture is as large as the design space, so one unit is one pixel and node positions can be
// used directly as pixel coordinates.
constexpr int kWidth = 800;
constexpr int kHeight = 480;
// Serves both as the clear colour and as the value that inked() takes for "nothing drawn". The
// comparison is exact and includes alpha.
constexpr Color4B kBlack(0, 0, 0, 255);

// A picture of the scene on opaque black, read in the design space (y up).
class Picture {
public:
    // The tree is drawn here and its bytes are stored in pixels_. The root is not kept, so it may
    // change or go away afterwards without altering this picture.
    explicit Picture(const engine::Node* root) : renderer_(kWidth, kHeight) {
        renderer_.clear(kBlack);
        renderer_.draw(root);
        pixels_ = renderer_.getPixels();
    }
    Color4B at(int x, int y) const {
        // Rows are stored from the top down, four bytes to a pixel, so y is flipped: at(0, 0)
        // reads row 479 and starts at byte 479 * 800 * 4 = 1532800. There is no range check; x
        // must be 0 to 799 and y 0 to 479.
        const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }
    // A point is read from the pixel that contains it, so (260.7, 219.2) gives pixel (260, 219).
    Color4B at(Vec2 point) const {
        return at(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)));
    }
    bool inked(int x, int y) const { return at(x, y) != kBlack; }
    // The smallest rectangle (in whole pixels) holding every pixel that is not black; empty when none.
    Rect inkBounds() const {
        // The limits start inverted, so the first inked pixel replaces all four of them. If there
        // is none, right keeps its -1, which is the sign of an empty picture.
        int left = kWidth, right = -1, bottom = kHeight, top = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (inked(x, y)) {
                    left = std::min(left, x), right = std::max(right, x);
                    bottom = std::min(bottom, y), top = std::max(top, y);
                }
        if (right < 0) return {};
        // Both limits are inclusive, hence the + 1: a single inked pixel at (5, 7) gives the
        // rectangle (5, 7, 1, 1).
        return Rect(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left + 1),
                    static_cast<float>(top - bottom + 1));
    }
    const std::vector<std::uint8_t>& bytes() const { return pixels_; }

private:
    Renderer renderer_;
    std::vector<std::uint8_t> pixels_;
};

// The tolerance holds for each channel on its own, not for their sum. With tolerance 1 an expected
// 64 accepts 63 to 65, and one channel that is off by 2 fails the colour.
bool near(Color4B a, Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

// `inner` lies inside `outer` grown by `margin` on each side.
bool within(const Rect& inner, const Rect& outer, float margin) {
    // With margin 1, an inner left edge of 99 passes against an outer one of 100, while 98 fails.
    // An empty ink rectangle gets no special treatment here, so callers check separately that
    // something was drawn.
    return inner.getMinX() >= outer.getMinX() - margin && inner.getMaxX() <= outer.getMaxX() + margin &&
           inner.getMinY() >= outer.getMinY() - margin && inner.getMaxY() <= outer.getMaxY() + margin;
}

using RendererTest = enginetest::WidgetTest;

TEST_F(RendererTest, LayersFillTheirRectangleWithTheirColourAndOpacity) {
    engine::Scene* scene = runScene();
    engine::LayerColor* solid = engine::LayerColor::create(Color4B(200, 40, 10, 255), 100, 80);
    solid->setPosition(50, 60);
    scene->addChild(solid);
    // Half opacity cascading from a parent: the child shows at a quarter over black.
    engine::LayerColor* parent = engine::LayerColor::create(Color4B(0, 0, 0, 0), 100, 100);
    parent->setPosition(300, 60);
    parent->setCascadeOpacityEnabled(true);
    // The parent is black itself, so its own fill cannot change the black ground at any opacity.
    // What is read at its place comes from the child.
    parent->setOpacity(128);
    engine::LayerColor* faded = engine::LayerColor::create(Color4B(0, 255, 0, 128), 100, 100);
    parent->addChild(faded);
    scene->addChild(parent);
    engine::LayerGradient* gradient =
        engine::LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 255));  // top red, bottom blue
    gradient->setContentSize(Size(100, 200));
    gradient->setPosition(500, 100);
    scene->addChild(gradient);

    const Picture picture(scene);
    // The solid layer covers x 50 to 149 and y 60 to 139. The points lie just inside two opposite
    // corners and just outside the edges, so a shift or a size error of a few pixels shows up.
    EXPECT_EQ(picture.at(51, 61), Color4B(200, 40, 10, 255));
    EXPECT_EQ(picture.at(148, 138), Color4B(200, 40, 10, 255));
    EXPECT_EQ(picture.at(49, 61), kBlack);
    EXPECT_EQ(picture.at(150, 100), kBlack);
    EXPECT_EQ(picture.at(151, 141), kBlack);
    // Both opacities multiply: 255 * 128/255 * 128/255 is about 64. Alpha stays 255 because the
    // ground is opaque. The tolerance of 1 leaves room for rounding.
    EXPECT_TRUE(near(picture.at(350, 110), Color4B(0, 64, 0, 255), 1));
    // The gradient covers rows 100 to 299, so these are its top row, its bottom row and one in the
    // middle, where red and blue are each near 128. One row changes a channel by 255/200, about
    // 1.3, which a tolerance of 3 covers.
    EXPECT_TRUE(near(picture.at(550, 299), Color4B(255, 0, 0, 255), 3));
    EXPECT_TRUE(near(picture.at(550, 100), Color4B(0, 0, 255, 255), 3));
    EXPECT_TRUE(near(picture.at(550, 200), Color4B(128, 0, 128, 255), 3));
}

TEST_F(RendererTest, HiddenNodesLeaveNoMark) {
    engine::Scene* scene = runScene();
    // The backdrop is not black, so a node that wrongly painted black would be noticed too. The
    // test compares whole buffers, and one differing byte anywhere fails it.
    engine::LayerColor* backdrop = engine::LayerColor::create(Color4B(20, 30, 40, 255));
    scene->addChild(backdrop);
    const Picture before(scene);

    engine::Sprite* hidden = engine::Sprite::create("panel.png");
    hidden->setPosition(400, 240);
    hidden->setVisible(false);
    // Shown itself, but under a hidden parent.
    hidden->addChild(engine::LabelTTF::create("隐藏 hidden", "Arial", 30));
    scene->addChild(hidden);
    engine::Node* holder = engine::Node::create();
    holder->setVisible(false);
    holder->addChild(engine::LayerColor::create(Color4B(255, 255, 255, 255), 100, 100));
    scene->addChild(holder);
    // A collapsed scale draws nothing either.
    engine::Sprite* flat = engine::Sprite::create("icon.png");
    flat->setPosition(100, 100);
    // This node is still visible; what removes it is a transform that flattens it to zero height
    // and has no inverse. That makes it a separate case from the two above.
    flat->setScaleY(0);
    scene->addChild(flat);

    EXPECT_EQ(Picture(scene).bytes(), before.bytes());
}

TEST_F(RendererTest, ClippedChildrenDrawNothingOutsideTheClip) {
    struct Case {
        const char* name;
        Rect shown;  // where the child may show, in the design space
    };
    for (const Case& c : {Case{"scroll view", Rect(100, 120, 150, 90)}, Case{"clipping layer", Rect(300, 50, 60, 200)}}) {
        SCOPED_TRACE(c.name);
        // Both cases run inside one test body, for which the fixture is set up just once, so the
        // director has to be reset by hand between them.
        engine::Director::reset();
        engine::Scene* scene = runScene();
        engine::Node* clip = nullptr;
        // The name is turned into a std::string so that the text is compared; comparing two const
        // char pointers would compare addresses.
        if (std::string(c.name) == "scroll view") {
            engine::ScrollView* view = engine::ScrollView::create(c.shown.size);
            view->setPosition(c.shown.origin);
            clip = view;
        } else {
            engine::ClippingLayer* layer = engine::ClippingLayer::create();
            layer->setScissorRect(c.shown);  // an 800 x 480 window: pixels are points
            clip = layer;
        }
        scene->addChild(clip);
        // Far larger than the clip, with a part drawn behind the clipping node's own content.
        engine::LayerColor* child = engine::LayerColor::create(Color4B(250, 250, 0, 255), 800, 480);
        // In its parent's space the child spans x -400 to 400 and y -200 to 280, so it sticks out
        // of the clip on all four sides. For the clipping layer, that is against x 300 to 360 and
        // y 50 to 250.
        child->setPosition(-400, -200);
        clip->addChild(child);
        engine::LayerColor* below = engine::LayerColor::create(Color4B(0, 250, 250, 255), 800, 480);
        below->setPosition(-200, -300);
        // The order -1 puts this child before the clipping node's own content, so the clip must
        // already be in force at that point and not just for the children that follow.
        clip->addChild(below, -1);

        const Picture picture(scene);
        // The margin is 0, as a clip on whole pixels has no soft edge. This check alone would
        // accept a clip that cuts away too much, so the next one asks for ink in the middle of the
        // clip.
        EXPECT_TRUE(within(picture.inkBounds(), c.shown, 0)) << picture.inkBounds().origin.x;
        EXPECT_TRUE(picture.inked(static_cast<int>(c.shown.getMidX()), static_cast<int>(c.shown.getMidY())));
    }
}

TEST_F(RendererTest, LabelInkLiesWithinTheLabelsBox) {
    struct Case {
        const char* text;
        Size dimensions;
        engine::TextHAlignment alignment;
        float rotation;
    };
    // An empty Size sets no limits, while Size(160, 0) fixes the width and leaves the height open.
    // The last text is not valid UTF-8: 0xff never occurs in it, and 0xe4 0xb8 begins a three-byte
    // character that is cut short. Such a text must still give ink inside its box.
    const Case cases[] = {
        {"出牌规则: Pass 3344", Size(), engine::TextHAlignment::Center, 0},
        {"WWWW MMMM @@@@ ____", Size(), engine::TextHAlignment::Left, 0},  // glyphs wider than the metric
        {"一副牌去掉大小王、三个2、一个A，余48张牌。 wrapped gjpqy", Size(160, 0), engine::TextHAlignment::Right, 0},
        {"旋转 rotated", Size(), engine::TextHAlignment::Center, 90},
        {"\xff\xfe broken \xe4\xb8", Size(), engine::TextHAlignment::Center, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Director::reset();
        engine::Scene* scene = runScene();
        engine::LabelTTF* label = engine::LabelTTF::create(c.text, "Arial", 24, c.dimensions, c.alignment);
        label->setPosition(400, 240);
        label->setRotation(c.rotation);
        scene->addChild(label);
        const Picture picture(scene);
        const Rect ink = picture.inkBounds();
        // Without ink the checks below mean nothing. ASSERT leaves the whole test, so the
        // remaining cases are not run after a failure here.
        ASSERT_GT(ink.size.width, 0);
        // boundingBox() is in the parent's space, which can be compared with picture coordinates
        // because the label hangs directly in the scene. It takes in the rotation, so the label
        // turned by 90 degrees needs no special case.
        EXPECT_TRUE(within(ink, label->boundingBox(), 1));
        // The ink spreads over most of the box: the text is drawn at the label's size.
        const Rect box = label->boundingBox();
        // This measures the rectangle around the ink, not the number of inked pixels. A box of 200
        // x 30 has an area of 6000, so the ink rectangle must exceed 2400.
        EXPECT_GT(ink.size.width * ink.size.height, 0.4f * box.size.width * box.size.height);
    }
}

TEST_F(RendererTest, ARotatedScaledFlippedSpritesCornersLandWhereTheTransformSays) {
    engine::Scene* scene = runScene();
    engine::Node* parent = engine::Node::create();
    parent->setPosition(380, 230);
    parent->setScale(1.5f);
    scene->addChild(parent);
    engine::Sprite* sprite = engine::Sprite::create("panel.png");  // 200 x 100
    // The anchor lands at (380 + 1.5 * 10, 230 + 1.5 * 5) = (395, 237.5), and the panel is drawn
    // 200 * 0.8 * 1.5 = 240 wide and 150 high. The farthest corner is about 212 pixels from the
    // anchor, so the probes below stay inside the picture, which at() relies on.
    sprite->setAnchorPoint(Vec2(0.25f, 0.75f));
    sprite->setPosition(10, 5);
    sprite->setRotation(30);
    sprite->setScaleX(0.8f);
    sprite->setFlipX(true);
    parent->addChild(sprite);

    const Picture picture(scene);
    const engine::AffineTransform toWorld = sprite->nodeToWorldTransform();
    const Size size = sprite->getContentSize();
    const Vec2 centre = toWorld.apply(Vec2(size.width / 2, size.height / 2));
    for (Vec2 corner : {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height), Vec2(size.width, size.height)}) {
        const Vec2 world = toWorld.apply(corner);
        SCOPED_TRACE(std::to_string(world.x) + "," + std::to_string(world.y));
        // A unit vector from the corner to the centre. Going 4 pixels along it must hit the
        // sprite, and 3 pixels the other way must miss it; the gap between the two leaves room for
        // soft edges and for the cast to whole pixels.
        const Vec2 towardCentre = (centre - world) / (centre - world).length();
        EXPECT_TRUE(picture.inked(static_cast<int>(world.x + towardCentre.x * 4), static_cast<int>(world.y + towardCentre.y * 4)));
        EXPECT_FALSE(picture.inked(static_cast<int>(world.x - towardCentre.x * 3), static_cast<int>(world.y - towardCentre.y * 3)));
    }
}

TEST_F(RendererTest, EveryKindOfNodeDrawsInsideItsOwnBox) {
    // The frames have to be in the cache before createWithSpriteFrameName looks up coin2.png by
    // name further down.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("coins.plist");
    struct Case {
        const char* name;
        engine::Node* node;
    };
    engine::Scale9Sprite* nineSlice = engine::Scale9Sprite::create("panel.png");
    // Wider and flatter than the panel's own 200 x 100, so the image is stretched one way and
    // squeezed the other.
    nineSlice->setPreferredSize(Size(300, 60));
    engine::WidgetButton* button = engine::WidgetButton::create();
    button->loadTextures("button.png", "button_pressed.png", "");
    button->setTitleText("确定");
    engine::TextFieldTTF* field = engine::TextFieldTTF::textFieldWithPlaceHolder("请输入账号", "Arial", 20);
    engine::MenuItemImage* item = engine::MenuItemImage::create("button.png", "button_pressed.png", nullptr);
    const Case cases[] = {
        {"sprite", engine::Sprite::create("icon.png")},
        {"atlas frame", engine::Sprite::createWithSpriteFrameName("coin2.png")},
        {"9-slice", nineSlice},
        {"atlas label", engine::LabelAtlas::create("1234", "digits.png", 14, 20, '0')},
        {"widget button", button},
        {"text field", field},
        {"menu item", item},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.node, nullptr);
        // Each node gets a scene to itself, so all ink in the picture belongs to that node. The
        // scene is drawn without being run, as Picture takes any root.
        engine::Scene* scene = engine::Scene::create();
        c.node->setPosition(400, 240);
        scene->addChild(c.node);
        const Picture picture(scene);
        const Rect ink = picture.inkBounds();
        EXPECT_GT(ink.size.width, 0);
        EXPECT_TRUE(within(ink, c.node->boundingBox(), 1));
        c.node->removeFromParent();
    }
}

TEST_F(RendererTest, StatesShowAsTheyChange) {
    engine::Scene* scene = runScene();
    // A pressed menu item shows its pressed image, another colour.
    engine::MenuItemImage* item = engine::MenuItemImage::create("button.png", "button_pressed.png", nullptr);
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(200, 240);
    scene->addChild(menu);
    // An empty field shows its placeholder in the placeholder colour, typed text in its own.
    engine::TextFieldTTF* field = engine::TextFieldTTF::textFieldWithPlaceHolder("账号账号", "Arial", 30);
    field->setColor(Color3B(255, 0, 0));
    field->setColorSpaceHolder(Color3B(0, 0, 255));
    field->setPosition(600, 240);
    scene->addChild(field);

    // Searches an area for one pixel that passes the test and stops at the first hit. The area
    // must lie within the picture, because at() does not check its range.
    auto hasInk = [](const Picture& picture, Rect area, auto test) {
        for (int y = static_cast<int>(area.getMinY()); y < area.getMaxY(); ++y)
            for (int x = static_cast<int>(area.getMinX()); x < area.getMaxX(); ++x)
                if (test(picture.at(x, y))) return true;
        return false;
    };
    // The point is given in the item's own space and converted, since both the menu and the item's
    // place in it decide where it ends up on screen.
    const Vec2 itemCentre = item->convertToWorldSpace(Vec2(60, 20));
    const Color4B normal = Picture(scene).at(itemCentre);
    // The state is set directly, without a touch. Every reading takes a new Picture, as an older
    // one would still show the former state.
    item->selected();
    EXPECT_NE(Picture(scene).at(itemCentre), normal);
    item->unselected();
    EXPECT_EQ(Picture(scene).at(itemCentre), normal);

    // The limits pick out strongly coloured glyph pixels. A faint edge pixel such as (0, 0, 100)
    // counts as neither blue nor red, so blending at the edges cannot upset the checks that expect
    // no ink of a colour.
    auto blue = [](Color4B c) { return c.b > 150 && c.r < 60; };
    auto red = [](Color4B c) { return c.r > 150 && c.b < 60; };
    EXPECT_TRUE(hasInk(Picture(scene), field->boundingBox(), blue));
    EXPECT_FALSE(hasInk(Picture(scene), field->boundingBox(), red));
    field->setString("abc");
    EXPECT_TRUE(hasInk(Picture(scene), field->boundingBox(), red));
    EXPECT_FALSE(hasInk(Picture(scene), field->boundingBox(), blue));
}

TEST_F(RendererTest, ParticlesShowAtTheirEmitter) {
    engine::Scene* scene = runScene();
    engine::ParticleSystem* sun = engine::ParticleSystem::create(engine::ParticlePreset::Sun);
    sun->setPosition(600, 100);
    scene->addChild(sun);
    // No frame is stepped before the drawing, so the system must already have particles to show at
    // this point.
    const Rect ink = Picture(scene).inkBounds();
    ASSERT_GT(ink.size.width, 0);
    EXPECT_TRUE(ink.containsPoint(Vec2(600, 100)));
    // The emitter's point could also lie inside a very wide ink rectangle, so the width limit
    // rejects particles scattered over the 800-pixel picture.
    EXPECT_LT(ink.size.width, 300);
}

// Every kind of node at once, built afresh for each picture.
engine::Scene* richScene() {
    engine::Scene* scene = engine::Scene::create();
    // The gradient has no size of its own here and is expected to fill the window; the last check
    // of the test below depends on that.
    scene->addChild(engine::LayerGradient::create(Color4B(10, 60, 30, 255), Color4B(0, 0, 0, 255), Vec2(1, -1)));
    engine::Sprite* sprite = engine::Sprite::create("panel.png");
    sprite->setPosition(300, 300);
    sprite->setRotation(12);
    scene->addChild(sprite);
    engine::LabelTTF* label = engine::LabelTTF::create("跑得快 Pao 123", "Arial", 28);
    label->setPosition(400, 400);
    scene->addChild(label);
    engine::ScrollView* view = engine::ScrollView::create(Size(200, 100));
    view->setPosition(500, 50);
    view->addChild(engine::LabelAtlas::create("9876543210", "digits.png", 14, 20, '0'));
    scene->addChild(view);
    engine::ParticleSystem* galaxy = engine::ParticleSystem::create(engine::ParticlePreset::Galaxy);
    galaxy->setPosition(100, 100);
    scene->addChild(galaxy);
    return scene;
}

TEST_F(RendererTest, TheSameTreeGivesTheSameBytes) {
    // bytes() returns a reference into a temporary Picture, which is gone at the end of the
    // statement, so the result has to be copied into a vector and not bound to a reference.
    const std::vector<std::uint8_t> first = Picture(richScene()).bytes();
    // With the cache gone the second scene cannot reuse its textures. Equal bytes then show that
    // loading again gives the same images and that the particles start out the same way each time.
    engine::TextureCache::destroyInstance();
    EXPECT_EQ(Picture(richScene()).bytes(), first);
    // Ink bounds need one inked pixel in each outermost row and column, so the black end of the
    // gradient in a corner does no harm.
    EXPECT_TRUE(Picture(richScene()).inkBounds() == Rect(0, 0, kWidth, kHeight));
}

}  // namespace
