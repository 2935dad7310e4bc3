// The table's prop animations: first animation, follow-up reaction, forward-and-back animation.
#include "widgets/FrameAniamtion.h"
#include "support/SceneTest.h"

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace {

class FrameAniamtionTest : public testsupport::SceneTest {
protected:
    void buildScene() override { scene->addChild(table); }

    // The only sprite on the table, or null.
    engine::Sprite* shown() const {
        // Two sprites also give null, so the tests fail if the first animation and its reaction
        // are on the table together.
        return table->getChildrenCount() == 1 ? dynamic_cast<engine::Sprite*>(table->getChildren().front()) : nullptr;
    }
    // The frame names shown frame by frame while a sprite is on the table, repeats collapsed.
    std::vector<std::string> watch(int frames) {
        std::vector<std::string> names;
        for (int i = 0; i < frames; ++i) {
            if (engine::Sprite* sprite = shown()) {
                const std::string name = sprite->describe();
                // Only a repeat of the latest name is dropped, so a frame that returns later, as
                // in a forward-and-back run, is listed again.
                if (names.empty() || names.back() != name) names.push_back(name);
            }
            harness.advanceFrames(1);
        }
        return names;
    }

    engine::Layer* table = engine::Layer::create();
};

TEST_F(FrameAniamtionTest, EggThenAngryReactionNearerTheMiddle) {
    FrameAniamtion* egg = FrameAniamtion::create();
    egg->followUpMode = FrameAniamtion::kFollowAngry;
    // The sprite stands 50 to the right of and 50 above the target point: (600, 200) gives (650,
    // 250).
    egg->createWithAnimation(engine::Vec2(), engine::Vec2(600, 200), table, "jdan/jdan.plist", "interative_1_", 11, 1);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getPosition(), engine::Vec2(650, 250));
    EXPECT_NE(shown()->describe().find("interative_1_0.png"), std::string::npos);

    // Stops 0.05 s before the 2.2 s are over to catch the last frame; the two frames after that
    // step across the end.
    harness.advanceSeconds(2.2 - 0.05);  // eleven frames of 0.2 s
    ASSERT_NE(shown(), nullptr);
    EXPECT_NE(shown()->describe().find("interative_1_10.png"), std::string::npos);
    harness.advanceFrames(2);
    ASSERT_NE(shown(), nullptr) << "the egg made way for the reaction";
    EXPECT_NE(shown()->describe().find("angry_"), std::string::npos);
    EXPECT_EQ(shown()->getPosition(), engine::Vec2(550, 250)) << "100 towards the middle";
    EXPECT_EQ(shown()->getZOrder(), 109);

    // Three rounds of four frames at 0.1 s take 1.2 s, plus a margin of 0.1 s.
    harness.advanceSeconds(3 * 4 * 0.1 + 0.1);
    EXPECT_EQ(table->getChildrenCount(), 0u) << "the reaction removed itself";
}

TEST_F(FrameAniamtionTest, KissIsFollowedByShyAndNoFollowUpEndsWithTheFirst) {
    struct Case {
        int mode;
        const char* reaction;  // empty: none
        float reactionX;
    };
    // Left of the middle the reaction moves right: the kiss stands at 300 + 50 = 350, and 100
    // towards the middle makes 450. The egg's reaction went the other way, from 650 to 550.
    const Case cases[] = {{FrameAniamtion::kFollowShy, "shy_", 300 + 100 + 50},
                          {FrameAniamtion::kFollowNone, "", 0}};
    for (const Case& c : cases) {
        FrameAniamtion* kiss = FrameAniamtion::create();
        kiss->followUpMode = c.mode;
        kiss->createWithAnimation(engine::Vec2(), engine::Vec2(300, 100), table, "kiss/kiss.plist", "kiss_", 5, 3);
        // Five frames of 0.2 s, three times over, take 3 s; the extra 0.1 s carries the test past
        // the end. Without a follow-up the table must be empty by then.
        harness.advanceSeconds(5 * 0.2 * 3 + 0.1);
        if (*c.reaction) {
            ASSERT_NE(shown(), nullptr) << c.mode;
            EXPECT_NE(shown()->describe().find(c.reaction), std::string::npos);
            EXPECT_EQ(shown()->getPositionX(), c.reactionX);
            harness.advanceSeconds(3 * 12 * 0.1 + 0.1);
        }
        EXPECT_EQ(table->getChildrenCount(), 0u) << c.mode;
    }
}

TEST_F(FrameAniamtionTest, ThanksPlayForwardAndBackThreeTimesThenRemoveThemselves) {
    FrameAniamtion::create()->callBackAnimation(engine::Vec2(200, 300), table, "thank/thank.plist", "thank_", 3, 10);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getPosition(), engine::Vec2(250, 350));
    const std::vector<std::string> names = watch(95);
    std::vector<std::string> expected;
    // Three round trips over frames 0 to 4. The turning points 4 and 0 stand once because watch
    // collapses repeats, which makes 1 + 3 * 8 = 25 names.
    const int order[] = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 0};
    for (int index : order) expected.push_back("thank_" + std::to_string(index) + ".png");
    ASSERT_EQ(names.size(), expected.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_NE(names[i].find(expected[i]), std::string::npos) << i;
    EXPECT_EQ(table->getChildrenCount(), 0u);
}

}  // namespace
