/*
 * Shows the update prompt above a button that fills the screen and checks what each mode offers,
 * what its buttons report to the owner and that touches do not get through. The mode given to
 * setUpdateAlert() decides the title and the number of buttons. A pressed button calls the
 * delegate if there is one and removes the prompt, so a scene with one child left means that it is
 * gone.
 */
#include "account/NetVersionUpdate.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "support/ClientHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the calls in order, so a button that reported twice or called the wrong method would show
// in the comparison.
struct RecordingOwner : NetVersionUpdateDelegate {
    std::vector<std::string> calls;
    void updateSure() override { calls.push_back("sure"); }
    void updateGiveup() override { calls.push_back("giveup"); }
};

// A prompt on a scene with a button underneath it that counts its taps.
class NetVersionUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene* scene = engine::Scene::create();
        engine::MenuItem* under = engine::MenuItem::create([this](engine::Ref*) { ++tapsUnder; });
        // Centred at 400, 240 with a size of 800 by 480, the button spans 0 to 800 and 0 to 480.
        under->setContentSize(engine::Size(800, 480));
        under->setPosition(400, 240);
        engine::Menu* menu = engine::Menu::create({under});
        menu->setPosition(0, 0);
        scene->addChild(menu);
        harness.runScene(scene);
        underItem = under;
    }

    NetVersionUpdate* show(int mode) {
        NetVersionUpdate* prompt = NetVersionUpdate::create();
        prompt->setUpdateAlert("fixes and new rooms", mode);
        prompt->setUpDelegate(&owner);
        harness.director().getRunningScene()->addChild(prompt);
        harness.advanceFrames(1);
        return prompt;
    }

    // A prompt without a menu gives an empty list, so mode 5 can be counted as 0 buttons.
    std::vector<engine::MenuItem*> buttons(NetVersionUpdate* prompt) const {
        std::vector<engine::MenuItem*> items;
        if (!prompt->menu()) return items;
        for (engine::Node* child : prompt->menu()->getChildren())
            items.push_back(dynamic_cast<engine::MenuItem*>(child));
        return items;
    }

    // Members are built in the order of declaration, so logging is captured before the harness
    // starts and until after it is gone.
    engine::LogCapture logs;
    testsupport::ClientHarness harness;
    RecordingOwner owner;
    engine::MenuItem* underItem = nullptr;
    int tapsUnder = 0;
};

TEST_F(NetVersionUpdateTest, ButtonsAndTitleByMode) {
    struct Case {
        int mode;
        std::size_t buttons;
        const char* title;
    };
    // Mode 0 offers two buttons, 1 and 3 one, and 5 none; mode 3 also has its own title and button
    // tag.
    for (const Case& c : {Case{0, 2, "版本更新提示"}, Case{1, 1, "版本更新提示"}, Case{3, 1, "版本维护提示"},
                          Case{5, 0, "版本更新提示"}}) {
        SCOPED_TRACE(c.mode);
        NetVersionUpdate* prompt = show(c.mode);
        EXPECT_EQ(buttons(prompt).size(), c.buttons);
        EXPECT_NE(harness.findByText(c.title), nullptr) << harness.dump();
        EXPECT_NE(harness.findByText("fixes and new rooms"), nullptr);
        if (c.mode == 3) {
            EXPECT_EQ(buttons(prompt).at(0)->getTag(), NetVersionUpdate::kMaintenanceButtonTag);
        }
        prompt->removeFromParent();
        harness.advanceFrames(1);
    }
}

TEST_F(NetVersionUpdateTest, EachButtonReportsOnceAndRemovesThePrompt) {
    struct Case {
        int mode;
        std::size_t button;
        const char* reported;
    };
    for (const Case& c : {Case{0, 0, "sure"}, Case{0, 1, "giveup"}, Case{1, 0, "sure"}, Case{3, 0, "sure"}}) {
        SCOPED_TRACE(testing::Message() << c.mode << "/" << c.button);
        owner.calls.clear();
        NetVersionUpdate* prompt = show(c.mode);
        ASSERT_TRUE(harness.tap(buttons(prompt).at(c.button)));
        harness.advanceFrames(1);
        EXPECT_EQ(owner.calls, std::vector<std::string>{c.reported});
        EXPECT_EQ(harness.director().getRunningScene()->getChildren().size(), 1u);  // only the menu underneath
    }
}

TEST_F(NetVersionUpdateTest, SwallowsEveryTouchMeantForWhatLiesUnder) {
    // A tap without a prompt comes first. It proves that the button can be hit, so a count that
    // stays at 1 is the prompt's doing.
    ASSERT_TRUE(harness.tap(underItem));
    EXPECT_EQ(tapsUnder, 1);
    // Mode 5 has no button to catch a touch, so the prompt itself has to stop it.
    for (int mode : {1, 5}) {
        SCOPED_TRACE(mode);
        NetVersionUpdate* prompt = show(mode);
        harness.tap(underItem);
        EXPECT_EQ(tapsUnder, 1);
        EXPECT_TRUE(owner.calls.empty());
        prompt->removeFromParent();
        harness.advanceFrames(1);
    }
}

TEST_F(NetVersionUpdateTest, WorksWithoutAnOwner) {
    NetVersionUpdate* prompt = show(0);
    prompt->setUpDelegate(nullptr);
    // Button 1 of mode 0 is the one that gives up; without an owner it still has to remove the
    // prompt.
    ASSERT_TRUE(harness.tap(buttons(prompt).at(1)));
    harness.advanceFrames(1);
    EXPECT_EQ(harness.director().getRunningScene()->getChildren().size(), 1u);
}

}  // namespace
