// The coin shower: overlay, coins and stars, its single end after 3 s or at the first touch.
#include "widgets/CoinDropAnimation.h"
#include "core/NetDataManagement.h"
#include "support/NodeSearch.h"
#include "support/SceneTest.h"

#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace {

constexpr int kFramesPerSecond = 30;

struct RecordingOwner : CoinDropAnimationDelegate {
    // A list and not a flag, so that a second report of the same end would be noticed.
    void coinDropAnimationCallBack(int tag) override { tags.push_back(tag); }
    std::vector<int> tags;
};

class CoinDropAnimationTest : public testsupport::SceneTest {
protected:
    CoinDropAnimation* startShower(CoinDropAnimationDelegate* delegate) {
        CoinDropAnimation* shower = CoinDropAnimation::create();
        // An ASSERT macro can't be used here because it returns without a value, and this helper
        // returns a pointer.
        EXPECT_NE(shower, nullptr);
        shower->animationDelegate = delegate;
        shower->setTag(23);
        scene->addChild(shower, 100);
        return shower;
    }
    bool onStage(const CoinDropAnimation* shower) const {
        // Only addresses are compared and the shower itself is never read, so the check also works
        // for a shower that has already been freed.
        for (engine::Node* child : scene->getChildren())
            if (child == shower) return true;
        return false;
    }
    static int stars(const engine::Node* shower) {
        // Stars are told from coins by the image name in their description.
        return static_cast<int>(testsupport::countChildren(
            shower, [](engine::Node* child) { return child->describe().find("game_star") != std::string::npos; }));
    }

    RecordingOwner owner;
};

TEST_F(CoinDropAnimationTest, DimmedOverlayWith24CoinsAndTwinklingStarsAndTheCoinSound) {
    CoinDropAnimation* shower = startShower(&owner);
    EXPECT_EQ(shower->getOpacity(), 180);
    EXPECT_EQ(shower->getColor(), engine::Color3B(0, 0, 0));
    // The coins carry the tags from 0 to kCoinCount - 1. They start at the top edge, spread over
    // the middle half of the 800 wide screen.
    for (int tag = 0; tag < CoinDropAnimation::kCoinCount; ++tag) {
        engine::Node* coin = shower->getChildByTag(tag);
        ASSERT_NE(coin, nullptr) << tag;
        EXPECT_EQ(coin->getPositionY(), 480);
        EXPECT_GE(coin->getPositionX(), 200);
        EXPECT_LT(coin->getPositionX(), 600);
        EXPECT_EQ(coin->numberOfRunningActions(), 1u);
    }
    const auto& calls = engine::AudioEngine::getInstance()->calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().name, "playEffect");
    EXPECT_NE(calls.back().arguments.front().find("djb.ogg"), std::string::npos);

    // There are no stars at the start. In 0.25 s the 0.1 s interval passes twice, so each coin has
    // two, and none of them may have vanished by then.
    EXPECT_EQ(stars(shower), 0);
    harness.advanceSeconds(0.25);
    EXPECT_EQ(stars(shower), 2 * CoinDropAnimation::kCoinCount) << "a star per coin every 0.1 s";
}

TEST_F(CoinDropAnimationTest, EffectsSwitchedOffMakeNoSound) {
    NetDataManagement::shareDateMange()->effectsOff = true;
    // Clearing the earlier calls leaves only what the shower itself asks of the audio engine.
    engine::AudioEngine::getInstance()->clearCalls();
    startShower(&owner);
    for (const engine::AudioCall& call : engine::AudioEngine::getInstance()->calls()) EXPECT_NE(call.name, "playEffect");
}

TEST_F(CoinDropAnimationTest, EndsAfterThreeSecondsOnceAndRemovesItself) {
    // The shower removes itself at the end, and this reference keeps it alive for the late touch
    // below.
    engine::RefPtr<CoinDropAnimation> shower(startShower(&owner));
    // At 30 frames a second these are 89 frames, about 2.97 s, just short of the end. The next two
    // frames reach 91, about 3.03 s, which leaves one frame of slack for rounding.
    harness.advanceFrames(3 * kFramesPerSecond - 1);
    EXPECT_TRUE(owner.tags.empty());
    EXPECT_TRUE(onStage(shower.get()));
    harness.advanceFrames(2);
    EXPECT_EQ(owner.tags, std::vector<int>{23});
    EXPECT_FALSE(onStage(shower.get()));

    // A touch arriving in the same frame as the end changes nothing.
    shower->touchBegan(nullptr, nullptr);
    // The further second gives a repeated report time to appear.
    harness.advanceSeconds(1);
    EXPECT_EQ(owner.tags, std::vector<int>{23});
}

TEST_F(CoinDropAnimationTest, FirstTouchEndsItAtOnceAndSwallowsTheTouch) {
    int taps = 0;
    // The item is as large as the screen, so the tap would land on it if the shower let it
    // through.
    engine::MenuItem* under = engine::MenuItem::create([&](engine::Ref*) { ++taps; });
    under->setContentSize(engine::Size(800, 480));
    engine::Menu* menu = engine::Menu::create({under});
    menu->setPosition(400, 240);
    scene->addChild(menu);
    CoinDropAnimation* shower = startShower(&owner);
    harness.advanceSeconds(0.5);

    testsupport::ClientHarness::tapAt(engine::Vec2(400, 240));
    EXPECT_EQ(owner.tags, std::vector<int>{23});
    EXPECT_FALSE(onStage(shower));
    EXPECT_EQ(taps, 0) << "the shower swallowed the touch";
    // Runs well past the moment when the shower would have ended by itself.
    harness.advanceSeconds(3);
    EXPECT_EQ(owner.tags, std::vector<int>{23}) << "the 3 s end does not report again";
}

TEST_F(CoinDropAnimationTest, WithoutDelegateItEndsSilently) {
    CoinDropAnimation* shower = startShower(nullptr);
    harness.advanceSeconds(3.1);
    EXPECT_FALSE(onStage(shower));
}

TEST_F(CoinDropAnimationTest, DrawsDoNotTouchTheSharedRandomNumbers) {
    // Three numbers are queued in the shared generator. Had the shower drawn from it, fewer would
    // remain and the next one would no longer be 11.
    engine::ScopedRandomOverride shared({11, 22, 33});
    startShower(&owner);
    harness.advanceSeconds(0.5);
    EXPECT_EQ(shared.remaining(), 3u);
    EXPECT_EQ(engine::Random::rand(), 11);
}

}  // namespace
