/*
 * Checks how the dispatcher hands one touch to its receivers. Targeted receivers are asked first,
 * from the lowest priority number up; one that claims the touch gets the rest of it, and if it was
 * registered as swallowing, nobody after it sees the touch. What is left goes to the standard
 * receivers in batches. The recorders write to one shared log, so comparing it checks the calls
 * and their order together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "EngineFixture.h"
#include "engine/TouchDispatcher.h"

namespace {

using enginetest::EngineTest;
using engine::Touch;
using engine::TouchDelegate;
using Log = std::vector<std::string>;

// Logs each call under its name and answers touchBegan with a fixed claim. The batch calls get
// their own words, "all-began" and "all-ended", so the log tells which way a touch came.
class Recorder : public TouchDelegate {
public:
    Recorder(Log* log, std::string name, bool claims = true) : log_(log), name_(std::move(name)), claims_(claims) {}

    bool touchBegan(Touch*, engine::Event*) override {
        log_->push_back(name_ + ":began");
        // Runs while the dispatcher is still going through its receivers, which lets a test change
        // the registrations in the middle of a dispatch.
        if (onBegan) onBegan();
        return claims_;
    }
    void touchMoved(Touch*, engine::Event*) override { log_->push_back(name_ + ":moved"); }
    void touchEnded(Touch*, engine::Event*) override { log_->push_back(name_ + ":ended"); }
    void touchCancelled(Touch*, engine::Event*) override { log_->push_back(name_ + ":cancelled"); }
    void touchesBegan(const std::vector<Touch*>&, engine::Event*) override { log_->push_back(name_ + ":all-began"); }
    void touchesEnded(const std::vector<Touch*>&, engine::Event*) override { log_->push_back(name_ + ":all-ended"); }

    std::function<void()> onBegan;

private:
    Log* log_;
    std::string name_;
    bool claims_;
};

class TouchDispatcherTest : public EngineTest {
protected:
    engine::TouchDispatcher* touches() { return director()->getTouchDispatcher(); }
};

TEST_F(TouchDispatcherTest, LowestPriorityFirstAndNewestFirstAtEqualPriority) {
    Recorder screen(&log, "screen"), menu(&log, "menu"), alert(&log, "alert"), alertButtons(&log, "buttons");
    touches()->addTargetedDelegate(&screen, 0, false);
    touches()->addTargetedDelegate(&alert, -1000, false);
    touches()->addTargetedDelegate(&menu, -128, false);
    touches()->addTargetedDelegate(&alertButtons, -1000, false);
    touches()->touchBegan(1, 10, 10);
    // The two at -1000 come before -128 and 0. Between those two, the buttons go first because
    // they were registered later than the alert.
    EXPECT_EQ(log, (Log{"buttons:began", "alert:began", "menu:began", "screen:began"}));
}

TEST_F(TouchDispatcherTest, SwallowingClaimHidesTheTouchFromEveryoneAfter) {
    Recorder passes(&log, "passes", false), popup(&log, "popup"), screen(&log, "screen"), layer(&log, "layer");
    touches()->addTargetedDelegate(&passes, -200, true);  // swallows, but does not claim
    touches()->addTargetedDelegate(&popup, -100, true);
    touches()->addTargetedDelegate(&screen, 0, true);
    touches()->addStandardDelegate(&layer, 0);
    touches()->touchBegan(1, 10, 10);
    touches()->touchMoved(1, 20, 20);
    touches()->touchEnded(1, 20, 20);
    // The swallow flag counts only together with a claim, so "passes" lets the touch through.
    // "popup" claims and swallows it, which hides it from "screen" and from the standard "layer",
    // for the move and the end as well.
    EXPECT_EQ(log, (Log{"passes:began", "popup:began", "popup:moved", "popup:ended"}));
}

TEST_F(TouchDispatcherTest, StandardReceiversGetWhatNoTargetedReceiverSwallowed) {
    Recorder watcher(&log, "watcher"), layer(&log, "layer");
    // A claim without swallowing: the watcher follows the touch and the standard layer still
    // receives it.
    touches()->addTargetedDelegate(&watcher, -10, false);
    touches()->addStandardDelegate(&layer, 0);
    touches()->touchBegan(1, 10, 10);
    touches()->touchEnded(1, 10, 10);
    EXPECT_EQ(log, (Log{"watcher:began", "layer:all-began", "watcher:ended", "layer:all-ended"}));
}

TEST_F(TouchDispatcherTest, OnlyTheClaimerGetsTheRestOfTheTouch) {
    Recorder declines(&log, "declines", false), claims(&log, "claims");
    touches()->addTargetedDelegate(&declines, -10, false);
    touches()->addTargetedDelegate(&claims, 0, false);
    touches()->touchBegan(1, 10, 10);
    touches()->touchMoved(1, 12, 10);
    touches()->touchCancelled(1, 12, 10);
    touches()->touchEnded(1, 12, 10);  // no longer down: ignored
    // The one that declined is asked once and hears nothing more. The cancel finishes the touch,
    // so the end sent after it finds no touch with this id.
    EXPECT_EQ(log, (Log{"declines:began", "claims:began", "claims:moved", "claims:cancelled"}));
    EXPECT_EQ(touches()->activeTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, ReceiversRemovedOrAddedDuringADispatch) {
    Recorder first(&log, "first", false), removed(&log, "removed"), selfRemoving(&log, "self");
    auto added = std::make_unique<Recorder>(&log, "added", false);
    touches()->addTargetedDelegate(&first, -30, false);
    touches()->addTargetedDelegate(&selfRemoving, -20, false);
    touches()->addTargetedDelegate(&removed, 0, false);
    // "removed" stands later in the order and was registered when the dispatch began, so it must
    // be checked again before its turn. "added" would come first at -100, but it waits for the
    // next touch.
    first.onBegan = [&] {
        touches()->removeDelegate(&removed);
        touches()->addTargetedDelegate(added.get(), -100, false);
    };
    // The receiver goes away while its own handler runs. It still returns a claim, yet no
    // "self:ended" may follow.
    selfRemoving.onBegan = [&] { touches()->removeDelegate(&selfRemoving); };
    touches()->touchBegan(1, 10, 10);
    touches()->touchEnded(1, 10, 10);
    EXPECT_EQ(log, (Log{"first:began", "self:began"})) << "the removed are not called again, the added wait";

    log.clear();
    // Without this the hook would register "added" a second time. Now -100 comes before -30.
    first.onBegan = nullptr;
    touches()->touchBegan(2, 10, 10);
    EXPECT_EQ(log, (Log{"added:began", "first:began"}));
    // The dispatcher holds a plain pointer, so the recorder is taken out before its owner destroys
    // it.
    touches()->removeDelegate(added.get());
}

TEST_F(TouchDispatcherTest, TapInGlCoordinatesReachesTheReceiverAtThatPoint) {
    // A frame of its own size brings in any scaling between the frame and the stage: a tap at
    // (400, 100) has to come back as the same point, give or take rounding.
    director()->setFrameSize(1280, 720);
    engine::Vec2 seen;
    struct Where : TouchDelegate {
        engine::Vec2* seen;
        bool touchBegan(Touch* touch, engine::Event*) override {
            *seen = touch->getLocation();
            return true;
        }
    } where;
    where.seen = &seen;
    touches()->addTargetedDelegate(&where, 0, true);
    touches()->simulateTap(engine::Vec2(400, 100));
    EXPECT_NEAR(seen.x, 400, 1e-3);
    EXPECT_NEAR(seen.y, 100, 1e-3);
    touches()->removeDelegate(&where);
}

// A layer that registers targeted at its own priority, as popups do.
class PopupLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(PopupLayer)
    void registerWithTouchDispatcher() override {
        // Priority -500 with swallowing puts this layer before the screen's receiver at 0 and, as
        // touchBegan claims, keeps the tap from it.
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, -500, true);
    }
    bool touchBegan(Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

TEST_F(TouchDispatcherTest, LayerRegistersWhileOnStageOnly) {
    engine::Scene* scene = runScene();
    PopupLayer* popup = PopupLayer::create();
    Recorder screen(&log, "screen");
    touches()->addTargetedDelegate(&screen, 0, true);
    // Off the stage this only notes the wish. The registration follows when the layer enters the
    // running scene and ends when it leaves, so a removed popup does not go on swallowing taps.
    popup->setTouchEnabled(true);
    EXPECT_FALSE(touches()->isRegistered(popup));
    scene->addChild(popup);
    EXPECT_TRUE(touches()->isRegistered(popup));
    touches()->simulateTap(engine::Vec2(5, 5));
    EXPECT_EQ(popup->began, 1);
    EXPECT_TRUE(log.empty()) << "the popup swallowed the tap";
    popup->removeFromParent();
    EXPECT_FALSE(touches()->isRegistered(popup));
    touches()->simulateTap(engine::Vec2(5, 5));
    EXPECT_EQ(log, (Log{"screen:began", "screen:ended"}));
    touches()->removeDelegate(&screen);
}

}  // namespace
