// Card faces as the renderer draws them: red or black by suit, the rank in the corner.
#include "widgets/CardFacePainter.h"
#include "widgets/Global.h"
#include "support/ClientHarness.h"

#include "engine/Canvas.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "model/Poker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::ClientHarness;

namespace {

// The size of the drawn picture. The renderer and the pixel lookup both use it, and the row
// arithmetic is right only while they agree.
constexpr int kWidth = 800;
constexpr int kHeight = 480;

struct Ink {
    int red = 0;
    int black = 0;
    int paper = 0;
    int total = 0;
};

// Counts the kinds of pixel inside `area` (design space, y up) of an RGBA picture.
Ink inkIn(const std::vector<std::uint8_t>& rgba, engine::Rect area) {
    Ink ink;
    for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y) {
        for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
            // Rows are stored from the top while y counts up from the bottom, so y = 0 is row 479
            // and y = 479 is row 0, with four bytes to a pixel. The area is not clamped and has to
            // lie inside the picture.
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4];
            ++ink.total;
            // The three ranges don't overlap and leave gaps between them. A blended edge pixel
            // such as (200, 150, 150) counts in the total alone.
            if (p[0] > 150 && p[1] < 90 && p[2] < 90) ++ink.red;
            if (p[0] < 80 && p[1] < 80 && p[2] < 80) ++ink.black;
            if (p[0] > 235 && p[1] > 235 && p[2] > 235) ++ink.paper;
        }
    }
    return ink;
}

struct CardCase {
    const char* name;
    int suit;
    int num;
    bool red;
};

TEST(CardFacePainter, CardsShowTheirRankAndSuitInTheirColour) {
    ClientHarness harness;
    // In these cases suits 0 and 2 are black, 1 and 3 are red, and each joker has a suit and a
    // number of its own. The ace is 14, above the queen's 12.
    const CardCase cases[] = {
        {"three of hearts", 1, 3, true},         {"ace of spades", 0, 14, false},
        {"queen of diamonds", 3, 12, true},      {"ten of clubs", 2, 10, false},
        {"red joker", 5, 17, true},              {"black joker", 4, 16, false},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = engine::Scene::create();
        engine::Sprite* card = Global::getPokerSprite(_Poker(c.suit, c.num));
        ASSERT_NE(card, nullptr);
        card->setPosition(400, 240);
        scene->addChild(card);
        engine::Renderer renderer(kWidth, kHeight);
        renderer.clear(engine::Color4B(0, 0, 0, 255));
        renderer.draw(scene);
        const std::vector<std::uint8_t> picture = renderer.getPixels();

        const engine::Rect box = card->boundingBox();
        // The background is cleared to black, so 3 points are left off on each side to keep it out
        // of the count of black ink.
        const engine::Rect inside(box.origin.x + 3, box.origin.y + 3, box.size.width - 6, box.size.height - 6);
        const Ink face = inkIn(picture, inside);
        EXPECT_GT(face.paper, face.total / 2);  // a white card
        EXPECT_GT(c.red ? face.red : face.black, 150);
        // A few stray pixels of the other colour are allowed, but no mark drawn in it.
        EXPECT_LT(c.red ? face.black : face.red, 10);
        // The corner holds the rank (or the joker's letters).
        const engine::Rect corner(box.origin.x + 3, box.getMaxY() - 28, 30, 25);
        const Ink rank = inkIn(picture, corner);
        EXPECT_GT(c.red ? rank.red : rank.black, 20);
    }
}

TEST(CardFacePainter, OtherFramesAreLeftToTheDefaultFill) {
    engine::Canvas canvas(nullptr, engine::Size(100, 135), engine::Color3B::WHITE, 255);
    // Two of the names also begin with "poker_", so that prefix alone must not make a frame count
    // as a card face.
    for (const char* name : {"coin1.png", "big_text_green_3.png", "wreath_x_s.png", "poker_joker_blue.png", "poker_bg"})
        EXPECT_FALSE(CardFacePainter::paint(name, canvas)) << name;
}

}  // namespace
