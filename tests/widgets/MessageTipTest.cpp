// Toast queue timing and the table's state images.
#include "widgets/MessageTip.h"
#include "support/ClientHarness.h"
#include "support/NodeSearch.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::ClientHarness;

namespace {

constexpr int kFramesPerText = 60;  // 2 s at 30 frames per second

// The toast layer on the running scene, or null.
MessageTip* toastOnStage() { return testsupport::childOfType<MessageTip>(engine::Director::getInstance()->getRunningScene()); }

// Takes the character as a string because one UTF-8 character can span several bytes. Zero or
// negative times give an empty text.
std::string repeated(const std::string& character, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += character;
    return text;
}

}  // namespace

TEST(MessageTipToast, OnlyTheNewestOfABurstWaitsAndEachTextStaysExactlyTwoSeconds) {
    ClientHarness harness;
    harness.runScene(engine::Scene::create());

    // A scene must already be running, since the toast is attached to it on this call.
    MessageTip::sharedMessageTip()->setString("first");
    MessageTip* toast = toastOnStage();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getZOrder(), MessageTip::kZOrder);
    // setString only queues the text; the banner's text changes in the frame update.
    EXPECT_EQ(toast->shownText(), "");
    harness.advanceFrames(1);
    EXPECT_EQ(toast->shownText(), "first") << "a new toast shows its first text on the next frame";

    MessageTip::sharedMessageTip()->setString("second");
    MessageTip::sharedMessageTip()->setString("third");
    // While a toast is on stage the shared call returns that same layer and does not stack a
    // second one.
    EXPECT_EQ(toastOnStage(), toast);
    EXPECT_EQ(toast->waitingCount(), 1u) << "asking for the toast dropped the second text";

    // "first" appeared one frame after it was queued, and its 60 frames count from there. After 59
    // more it must still be shown, and the 60th switches to the next text.
    harness.advanceFrames(kFramesPerText - 1);
    EXPECT_EQ(toast->shownText(), "first");
    harness.advanceFrames(1);
    EXPECT_EQ(toast->shownText(), "third");

    // The same 59 + 1 split pins the end of the last text: the layer is still there one frame
    // before its time is up.
    harness.advanceFrames(kFramesPerText - 1);
    EXPECT_EQ(toastOnStage(), toast);
    harness.advanceFrames(1);
    EXPECT_EQ(toastOnStage(), nullptr) << "the layer removes itself once its queue is empty";

    // The old layer is gone by now, so this call has to build a new one; the earlier toast pointer
    // must not be used any more.
    MessageTip::sharedMessageTip()->setString("again");
    ASSERT_NE(toastOnStage(), nullptr);
    harness.advanceFrames(1);
    EXPECT_EQ(toastOnStage()->shownText(), "again");
}

TEST(MessageTipToast, BannerSitsAboveTheVisibleBottomAndLongTextsStretchIt) {
    ClientHarness::Options wide;
    wide.frameWidth = 1000;  // visible 800 x 384: the origin moves up by 48
    ClientHarness harness(wide);
    harness.runScene(engine::Scene::create());
    // The character takes three bytes, so ten of them are 30 bytes and eleven are 33. The limit of
    // ten checked below is in characters, not bytes.
    const std::string han = "\xE4\xB8\xAD";  // one Chinese character, UTF-8

    MessageTip::sharedMessageTip()->setString(repeated(han, 10));
    harness.advanceFrames(1);
    MessageTip* toast = toastOnStage();
    ASSERT_NE(toast, nullptr);
    ASSERT_EQ(toast->getChildrenCount(), 1u);
    engine::Node* banner = toast->getChildren().front();
    EXPECT_EQ(banner->describe(), "banner_bg.9.png");
    EXPECT_EQ(banner->getPosition(), engine::Vec2(400, harness.director().getVisibleOrigin().y + 50));
    // The origin of 48 plus the fixed distance of 50 gives 98, so the banner follows the visible
    // area instead of the design area's bottom.
    EXPECT_EQ(banner->getPositionY(), 98);
    ASSERT_EQ(banner->getChildrenCount(), 1u);
    // The cast is unchecked and relies on the label being the banner's only child, as asserted
    // just above.
    auto* label = static_cast<engine::LabelTTF*>(banner->getChildren().front());
    EXPECT_EQ(label->getFontName(), "Airal");
    EXPECT_EQ(label->getFontSize(), 24);
    EXPECT_FLOAT_EQ(banner->getScaleX(), 1) << "ten characters leave the banner as it is";

    MessageTip::sharedMessageTip()->setString(repeated(han, 11));
    // The first text has been on show since the frame in which it appeared, so one full text time
    // brings up the longer one.
    harness.advanceFrames(kFramesPerText);
    ASSERT_EQ(toast->shownText(), repeated(han, 11));
    // The banner is stretched to the label's width, and its child inherits that stretch. The label
    // is scaled back by slightly more: with a label of 600 on a banner of 400 the banner gets 1.5
    // and the label 1 / 1.6 = 0.625, so the text appears at about 0.94 of its width and stays
    // inside the edges.
    const float scale = label->getContentSize().width / banner->getContentSize().width;
    EXPECT_FLOAT_EQ(banner->getScaleX(), scale);
    EXPECT_FLOAT_EQ(label->getScaleX(), 1 / (scale + 0.1f));
    EXPECT_EQ(label->getPosition(), engine::Vec2(banner->getContentSize().width / 2, banner->getContentSize().height / 2));
}

TEST(MessageTipToast, AReplacedSceneTakesItsToastAlongAndTheNextToastGoesOnTheNewScene) {
    ClientHarness harness;
    engine::Scene* first = engine::Scene::create();
    harness.runScene(first);
    MessageTip::sharedMessageTip()->setString("on the first scene");
    harness.advanceFrames(1);
    // This text is still queued when the scene changes. It belongs to the old toast and must not
    // turn up on the new scene.
    MessageTip::sharedMessageTip()->setString("waiting");

    engine::Scene* second = engine::Scene::create();
    harness.director().replaceScene(second);
    harness.advanceFrames(2);  // the first scene is gone with its toast

    MessageTip* toast = MessageTip::sharedMessageTip();
    ASSERT_NE(toast, nullptr);
    // The shared call has to notice that its former layer went away with the old scene and attach
    // a new one to the scene now running.
    EXPECT_EQ(toast->getParent(), second);
    toast->setString("on the second scene");
    harness.advanceFrames(1);
    EXPECT_EQ(toast->shownText(), "on the second scene");
}

TEST(MessageTipState, ImagesPopInAndLeaveWhenTheirTimeIsOver) {
    struct Case {
        int tip;
        std::string image;
        double seconds;  // 0: stays
    };
    const std::vector<Case> cases = {
        {0, "prepare_user.png", 0},
        {1, "call_draw_call_no.png", 2},
        {8, "call_draw_out_no.png", 0.5},
        {12, "noDouble.png", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        // A new harness for each case starts with an empty scene, which the final check on the
        // scene's children depends on.
        ClientHarness harness;
        engine::Scene* scene = engine::Scene::create();
        harness.runScene(scene);
        MessageTip* tip = MessageTip::create(1, c.tip);
        ASSERT_NE(tip, nullptr);
        tip->setPosition(200, 300);
        scene->addChild(tip);
        engine::Node* image = tip->getChildren().front();
        EXPECT_EQ(image->describe(), c.image);
        EXPECT_EQ(image->getPosition(), engine::Vec2(0, 0));
        // The image starts at half size, grows past full size to 1.1 and then settles at 1. The
        // checks below sample both turning points.
        EXPECT_FLOAT_EQ(image->getScale(), 0.5f);

        harness.advanceFrames(9);  // 0.3 s
        EXPECT_NEAR(image->getScale(), 1.1f, 1e-4);
        harness.advanceFrames(3);  // 0.1 s more
        EXPECT_NEAR(image->getScale(), 1.0f, 1e-4);

        if (c.seconds == 0) {
            harness.advanceSeconds(5);
            EXPECT_EQ(tip->getParent(), scene) << "stays until its owner removes it";
            continue;
        }
        // Turns the time into frames, rounding to the nearest, and takes off the 12 already spent
        // on the pop-in. For 2 s that is 60 - 12 = 48, for 0.5 s it is 15 - 12 = 3. The display
        // time thus includes the pop-in.
        const int frames = static_cast<int>(c.seconds * 30 + 0.5) - 12;
        if (frames > 1) {
            harness.advanceFrames(frames - 1);
            EXPECT_EQ(tip->getParent(), scene);
        }
        // The last frame removes the layer from the scene. The tip pointer may be dead afterwards,
        // so only the scene is asked.
        harness.advanceFrames(1);
        EXPECT_TRUE(scene->getChildren().empty());
    }
}

TEST(MessageTipState, AnUnknownImageGivesNoLayer) {
    ClientHarness harness;
    // 12 is the highest number in the cases above, so 13 and -1 probe both sides of the range.
    // Callers have to expect null from create.
    EXPECT_EQ(MessageTip::create(1, 13), nullptr);
    EXPECT_EQ(MessageTip::create(1, -1), nullptr);
}
