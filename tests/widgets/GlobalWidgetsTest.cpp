// Card faces, stacking order, menu-item styles, the turn marker and shadowed labels.
#include "widgets/Global.h"
#include "support/ClientHarness.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "model/Poker.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using testsupport::ClientHarness;

namespace {

std::vector<std::string> childFrames(const engine::Node* node) {
    std::vector<std::string> names;
    for (const engine::Node* child : node->getChildren()) names.push_back(child->describe());
    return names;
}

// An empty faces list stands for a pair that is no card, for which the shade alone is expected.
struct CardCase {
    int suit;
    int num;
    std::vector<std::string> faces;  // the children before the shade, in order
};

}  // namespace

TEST(GlobalCardFaces, ChildrenByRankAndSuitWithTheHiddenShadeLast) {
    ClientHarness harness;
    // Even suits have black rank images and odd ones red. Ranks 11 to 13 swap the middle suit
    // picture for a figure, 14 is the ace and 15 the two; 16 and 17 are the jokers, with two
    // pictures instead of three.
    const std::vector<CardCase> cases = {
        {0, 3, {"big_text_black_3.png", "poker_bg_spades.png", "wreath_spades.png"}},
        {1, 10, {"big_text_red_10.png", "poker_bg_hearts.png", "wreath_heats.png"}},
        {2, 11, {"big_text_black_j.png", "wreath_j_c.png", "wreath_clubs.png"}},
        {3, 12, {"big_text_red_q.png", "wreath_q_d.png", "wreath_diamond.png"}},
        {1, 13, {"big_text_red_k.png", "wreath_k_h.png", "wreath_heats.png"}},
        {0, 13, {"big_text_black_k.png", "wreath_k_s.png", "wreath_spades.png"}},
        {3, 14, {"big_text_red_a.png", "poker_bg_diamond.png", "wreath_diamond.png"}},
        {0, 15, {"big_text_black_2.png", "poker_bg_spades.png", "wreath_spades.png"}},
        {4, 16, {"poker_joker_black.png", "poker_joker_black_text.png"}},
        {5, 17, {"poker_joker_red.png", "poker_joker_red_text.png"}},
        // Not a card of any pack: the background and the shade only, nothing read out of range.
        {7, 5, {}},
        {-1, 5, {}},
        {0, 20, {}},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE("suit " + std::to_string(c.suit) + " num " + std::to_string(c.num));
        engine::Sprite* card = Global::getPokerSprite(_Poker(c.suit, c.num));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->describe(), "poker_bg.png");
        std::vector<std::string> expected = c.faces;
        expected.push_back("poker_bg2.png");
        EXPECT_EQ(childFrames(card), expected);

        const engine::Size size = card->getContentSize();
        const auto& children = card->getChildren();
        // Each child but the last, the shade, is centred on the card. With the shade alone the
        // loop does not run.
        for (std::size_t i = 0; i + 1 < children.size(); ++i) {
            EXPECT_EQ(children[i]->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
            EXPECT_EQ(children[i]->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        }
        // The shade is found by tag 0. Unlike the faces it is anchored at its corner and has the
        // card's size, so it covers the whole card once made visible.
        engine::Node* shade = card->getChildByTag(0);
        ASSERT_EQ(shade, children.back());
        EXPECT_FALSE(shade->isVisible());
        EXPECT_EQ(shade->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(shade->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(shade->getContentSize(), size);
    }
}

TEST(GlobalCardFaces, StackingOrderGivesEveryCardOfThePackItsOwnTag) {
    // The values for ranks 3 and 14 fit (num - 3) * 4 + 4 - suit: rank 14 of suit 1 gives 44 + 3 =
    // 47. A two gives 48 in each of the four suits, and the jokers, here both of suit 4, differ by
    // rank.
    EXPECT_EQ(Global::getPokerZOrder(_Poker(0, 3)), 4);
    EXPECT_EQ(Global::getPokerZOrder(_Poker(3, 3)), 1);
    EXPECT_EQ(Global::getPokerZOrder(_Poker(1, 14)), 47);
    for (int suit = 0; suit < 4; ++suit) EXPECT_EQ(Global::getPokerZOrder(_Poker(suit, 15)), 48);
    EXPECT_EQ(Global::getPokerZOrder(_Poker(4, 16)), 53);
    EXPECT_EQ(Global::getPokerZOrder(_Poker(4, 17)), 54);

    std::set<int> tags;
    for (const _Poker& card : fullPack()) {
        // The tag runs against the stacking order, so the highest card has the lowest tag. By the
        // same arithmetic rank 14 of suit 0 would get 48 like a two, so unique tags depend on a
        // pack that does not hold both.
        const int tag = 48 - Global::getPokerZOrder(card);
        EXPECT_GE(tag, 0);
        tags.insert(tag);
    }
    EXPECT_EQ(tags.size(), 48u);
}

TEST(GlobalMenuItems, PressedLookByStyleWhenNoSelectedImageIsGiven) {
    struct StyleCase {
        int style;
        float scale;
        engine::Color3B colour;
    };
    // The pressed look is the normal picture scaled or tinted: 0.96 shrinks it, 1.05 enlarges it,
    // and 128 of 255 is about half brightness.
    const std::vector<StyleCase> cases = {
        {kMenuItemShrink, 0.96f, engine::Color3B::WHITE},
        {kMenuItemGrow, 1.05f, engine::Color3B::WHITE},
        {kMenuItemGrey, 1.0f, engine::Color3B(128, 128, 128)},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        ClientHarness harness;
        engine::Scene* scene = engine::Scene::create();
        int pressed = 0;
        engine::MenuItemSprite* item = Global::create("321t/qd.png", [&](engine::Ref*) { ++pressed; }, c.style);
        ASSERT_NE(item, nullptr);
        item->setPosition(0, 0);
        scene->addChild(engine::Menu::create({item}));
        harness.runScene(scene);

        engine::TouchDispatcher* touches = harness.director().getTouchDispatcher();
        // Only the press is sent, so the look can be checked while the finger is down. The release
        // further on runs the callback and brings the normal image back.
        touches->touchBegan(1, 400, 240);
        engine::Node* shown = item->getShownImage();
        ASSERT_EQ(shown, item->getSelectedImage());
        EXPECT_FLOAT_EQ(shown->getScale(), c.scale);
        EXPECT_EQ(shown->getColor(), c.colour);
        EXPECT_EQ(shown->describe(), "321t/qd.png");
        // Scaled about its centre, so the pressed image stays centred on the item.
        EXPECT_FLOAT_EQ(shown->boundingBox().getMidX(), item->getContentSize().width / 2);
        touches->touchEnded(1, 400, 240);
        EXPECT_EQ(pressed, 1);
        EXPECT_EQ(item->getShownImage(), item->getNormalImage());
    }
}

TEST(GlobalMenuItems, GivenImagesAreUsedAsTheyAreAndAMissingNormalImageGivesNoItem) {
    ClientHarness harness;
    // A missing disabled picture is tolerated: that image is null and the item still exists. The
    // grow style is not applied, because a selected image was given.
    engine::MenuItemSprite* item = Global::create("321t/qd.png", "321t/c.png", "no/such.png", nullptr, kMenuItemGrow);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSelectedImage()->describe(), "321t/c.png");
    EXPECT_FLOAT_EQ(item->getSelectedImage()->getScale(), 1.0f);
    EXPECT_EQ(item->getDisabledImage(), nullptr);

    engine::MenuItemSprite* disabled = Global::create("321t/qd.png", "", "321t/c.png", nullptr, kMenuItemShrink);
    ASSERT_NE(disabled, nullptr);
    disabled->setEnabled(false);
    EXPECT_EQ(disabled->getShownImage()->describe(), "321t/c.png");

    // Without a normal image there is no item, whether the name is unknown or null, so callers
    // have to check the result.
    EXPECT_EQ(Global::create("no/such.png", nullptr, kMenuItemShrink), nullptr);
    EXPECT_EQ(Global::create(nullptr, nullptr, kMenuItemShrink), nullptr);
}

TEST(GlobalSign, PlaysItsFourFramesForeverOrOnce) {
    ClientHarness harness;
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* looping = Global::getSign(1.0f, true);
    engine::Sprite* once = Global::getSign(1.0f, false);
    ASSERT_NE(looping, nullptr);
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(looping->getAnchorPoint(), engine::Vec2(0.3f, 0.8f));
    scene->addChild(looping);
    scene->addChild(once);
    harness.runScene(scene);

    // Four frames in 1 s are 0.25 s each, so 0.3 s shows frame 1. At 1.3 s the loop is 0.3 s into
    // its second round, while the single run rests on its last frame, 3.
    harness.advanceSeconds(0.3);
    EXPECT_EQ(looping->describe(), "gameRunning/sign_1.png");
    harness.advanceSeconds(1.0);
    EXPECT_EQ(looping->describe(), "gameRunning/sign_1.png") << "the loop starts again";
    EXPECT_EQ(looping->numberOfRunningActions(), 1u);
    EXPECT_EQ(once->describe(), "gameRunning/sign_3.png");
    EXPECT_EQ(once->numberOfRunningActions(), 0u);
}

TEST(GlobalShadow, BlackLabelCarriesTheColouredTextMovedByTheOffset) {
    // The shadow is the parent and the coloured text its child, so moving the returned label takes
    // both along. The text sits at (-2, 2), which lets the shadow show to the lower right.
    engine::LabelTTF* shadow = Global::textAddShadow("match", "Airal", 24, engine::Color3B::YELLOW, 2, 128);
    ASSERT_EQ(shadow->getChildrenCount(), 1u);
    auto* face = static_cast<engine::LabelTTF*>(shadow->getChildren().front());
    EXPECT_EQ(shadow->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(shadow->getOpacity(), 128);
    EXPECT_EQ(face->getString(), "match");
    EXPECT_EQ(face->getColor(), engine::Color3B::YELLOW);
    EXPECT_EQ(face->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(face->getPosition(), engine::Vec2(-2, 2));
    // This test has no harness, so it drains the autorelease pool itself. That has to come last:
    // the labels may be gone afterwards.
    engine::AutoreleasePool::getInstance().drain();
}
