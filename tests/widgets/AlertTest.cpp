/*
 * Builds alerts over a short list of test images and checks the size of the panel, its labels and
 * buttons, the calls to the delegate and the blocking of touches. Most tests go through show(),
 * which sets the fields, builds the alert, adds it to the scene and runs 20 frames. The static
 * helpers then read the panel, which they expect as the alert's first child, and find buttons by
 * caption. A derived fixture switches to the packaged images to check the real close button. Texts
 * are written in UTF-8 here and converted to GBK for the alert.
 */
#include "widgets/Alert.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "support/ClientHarness.h"
#include "support/NodeSearch.h"
#include "support/ProcessState.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testsupport::ClientHarness;

class RecordingDelegate : public ALertCustomNewDelegate {
public:
    void touchInSureButton(int tag) override { heard.push_back("sure " + std::to_string(tag)); }
    void touchInCanleButton(int tag) override { heard.push_back("cancel " + std::to_string(tag)); }
    void closeMyself() override { heard.push_back("close"); }
    std::vector<std::string> heard;
};

class AlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        scene = engine::Scene::create();
        harness.runScene(scene);
    }
    void frame(int count = 1) { harness.advanceFrames(count); }
    // Builds and shows an alert; the slide-in is over when it returns.
    Alert* show(const std::string& utf8Content, int mode, ALertCustomNewDelegate* delegate = nullptr) {
        Alert* alert = Alert::create();
        alert->setContent(Util::u2a(utf8Content));
        alert->buttonMode = mode;
        alert->alertDelegate = delegate;
        // The content and the mode have to be set before this call, because the panel's size,
        // labels and buttons are made from them here.
        alert->bulidTheAlert();
        scene->addChild(alert);
        frame(20);
        return alert;
    }
    // Gives null when the first child is not a Scale9Sprite, which the first test checks before it
    // reads the size.
    static engine::Scale9Sprite* panelOf(Alert* alert) {
        return dynamic_cast<engine::Scale9Sprite*>(alert->getChildren().at(0));
    }
    static std::vector<engine::LabelTTF*> labelsOf(engine::Node* node) { return testsupport::childrenOfType<engine::LabelTTF>(node); }
    // Menu items of the panel: the caption (UTF-8) and the x of each.
    static std::vector<std::pair<std::string, float>> buttonsOf(Alert* alert) {
        // The pairs keep the order in which menus and items were added, not their order from left
        // to right. In mode 3 the sure button therefore comes first although it stands on the
        // right.
        std::vector<std::pair<std::string, float>> buttons;
        for (auto* child : panelOf(alert)->getChildren()) {
            auto* menu = dynamic_cast<engine::Menu*>(child);
            if (menu == nullptr) continue;
            // The x is relative to the item's menu, so it matches a place on the panel only while
            // the menu sits at the panel's left edge.
            for (auto* item : menu->getChildren()) buttons.emplace_back(testsupport::firstLabelText(item), item->getPositionX());
        }
        return buttons;
    }
    // Gives null when no item has the caption. The callers check the result of the tap, so a
    // missing button ends the test there.
    static engine::Node* buttonWithCaption(Alert* alert, const std::string& caption) {
        for (auto* child : panelOf(alert)->getChildren()) {
            if (auto* menu = dynamic_cast<engine::Menu*>(child)) {
                for (auto* item : menu->getChildren()) {
                    if (testsupport::firstLabelText(item) == caption) return item;
                }
            }
        }
        return nullptr;
    }

    engine::Scene* scene = nullptr;

private:
    static ClientHarness::Options alertImagesOnly(const testsupport::TempDirectory& root) {
        // Each entry is an image name with its width and height. The temporary stream is destroyed
        // at the end of this statement, which flushes and closes the list before the harness is
        // constructed with this folder.
        std::ofstream(root.path() + "images.txt") << "alert/backbg.png 200 120\n"
                                                     "gameRunning/huanzhuo.png 120 50\n"
                                                     "gameRunning/huanzhuo2.png 120 50\n"
                                                     "gameRunning/zb-01.png 120 50\n"
                                                     "gameRunning/zb-02.png 120 50\n"
                                                     "gameOver/close.png 40 40\n";
        ClientHarness::Options options;
        options.resourceRoot = root.path();
        return options;
    }

    // Must stay declared before the harness: members are initialised in order of declaration, and
    // the harness's initialiser writes into this folder. Destruction runs the other way, so the
    // folder outlives the harness.
    testsupport::TempDirectory resources;

protected:
    ClientHarness harness{alertImagesOnly(resources)};
};

TEST_F(AlertTest, EmptyMessageGivesTheSmallestPanelWithoutLabels) {
    Alert* alert = show("", 0);
    auto* panel = panelOf(alert);
    ASSERT_NE(panel, nullptr);
    // This smallest width of 360 is also what the button positions in the mode test are worked out
    // from.
    EXPECT_EQ(panel->getContentSize().width, 360);
    EXPECT_EQ(panel->getContentSize().height, 150);
    EXPECT_TRUE(labelsOf(panel).empty());  // neither title nor message
    EXPECT_EQ(panel->getPosition(), engine::Vec2(400, 240));
    EXPECT_EQ(alert->getZOrder(), Alert::kZOrder);
}

TEST_F(AlertTest, LongMessageWrapsLeftAlignedAndShortOneIsCentred) {
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += "\xE7\xBD\x91";  // 网, 20 points wide at 20 points
    // The 30 characters need 600 points but the content is 400 wide, so 20 go on the first line
    // and 10 on the second. At 25 points a line the height is 50.
    Alert* wrapped = show(wide, 0);
    EXPECT_TRUE(wrapped->multiLine);
    EXPECT_EQ(wrapped->contentWidth, 400);
    auto labels = labelsOf(panelOf(wrapped));
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getHorizontalAlignment(), engine::TextHAlignment::Left);
    EXPECT_EQ(wrapped->contentHeight, 2 * 25);  // two lines of 20-point text
    EXPECT_EQ(labels[0]->getLines().size(), 2u);

    // Two characters take 40 points and fit on one line, so the content keeps a width of 300 and
    // the label is centred.
    Alert* oneLine = show("\xE7\xBD\x91\xE7\xBB\x9C", 0);
    EXPECT_FALSE(oneLine->multiLine);
    EXPECT_EQ(oneLine->contentWidth, 300);
    labels = labelsOf(panelOf(oneLine));
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getHorizontalAlignment(), engine::TextHAlignment::Center);
}

TEST_F(AlertTest, TitleLabelOnlyWithATitle) {
    Alert* alert = Alert::create();
    alert->setTitle(Util::u2a("系统提示"));
    // ASCII text has the same bytes in GBK and UTF-8, so it needs no conversion.
    alert->setContent("abc");
    alert->bulidTheAlert();
    scene->addChild(alert);
    // No frame has run yet: the labels exist as soon as the alert is built. The title comes before
    // the message.
    const auto labels = labelsOf(panelOf(alert));
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->getString(), "系统提示");
}

TEST_F(AlertTest, ButtonModesPlaceSureAndCancel) {
    struct Case {
        int mode;
        std::vector<std::pair<std::string, float>> buttons;  // panel 360 wide
    };
    // A single button stands at the middle of the 360 wide panel, at 180. Two buttons stand 75 to
    // either side, at 105 and 255, and mode 3 swaps their places. A mode outside 0 to 3, such as
    // 7, gives no button at all.
    const Case cases[] = {
        {0, {{"确定", 180}}},
        {1, {{"取消", 180}}},
        {2, {{"确定", 105}, {"取消", 255}}},
        {3, {{"确定", 255}, {"取消", 105}}},
        {7, {}},
    };
    for (const Case& c : cases) {
        // The empty text keeps the panel at its smallest width, which the expected positions rely
        // on.
        Alert* alert = show("", c.mode);
        EXPECT_EQ(buttonsOf(alert), c.buttons) << c.mode;
        alert->removeFromParent();
    }
}

TEST_F(AlertTest, ChoicesReachTheDelegateWithTheTagBeforeRemoval) {
    RecordingDelegate delegate;
    // The counted reference keeps the alert alive after its button has removed it, so that the
    // parent can be checked.
    engine::RefPtr<Alert> alert = show("", 2, &delegate);
    ASSERT_TRUE(harness.tap(buttonWithCaption(alert.get(), "确定")));
    // The alert was never given a tag here, and -1 is what such a node reports.
    EXPECT_EQ(delegate.heard, (std::vector<std::string>{"sure -1"}));
    EXPECT_EQ(alert->getParent(), nullptr);

    alert = show("", 2, &delegate);
    // The tag is set after the alert was built and shown, so the delegate must get the value held
    // at the moment of the press.
    alert->setTag(42);
    ASSERT_TRUE(harness.tap(buttonWithCaption(alert.get(), "取消")));
    EXPECT_EQ(delegate.heard.back(), "cancel 42");

    alert = Alert::create();
    alert->setCloseItemPath("gameOver/close.png", "gameOver/close.png");
    alert->alertDelegate = &delegate;
    alert->bulidTheAlert();
    scene->addChild(alert.get());
    frame(20);
    // The handler is called directly with a null sender, so this part does not depend on where the
    // close image stands.
    alert->onClsoeMyself(nullptr);
    EXPECT_EQ(delegate.heard.back(), "close");
}

TEST_F(AlertTest, WithoutDelegateAButtonOnlyCloses) {
    Alert* alert = show("", 0);
    engine::RefPtr<Alert> keep(alert);
    ASSERT_TRUE(harness.tap(buttonWithCaption(alert, "确定")));
    EXPECT_EQ(alert->getParent(), nullptr);
}

TEST_F(AlertTest, TouchesOutsideThePanelReachNothingBelow) {
    int pressed = 0;
    auto* item = engine::MenuItem::create([&pressed](engine::Ref*) { ++pressed; });
    item->setContentSize(engine::Size(40, 40));
    item->setPosition(30, 30);
    auto* menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    scene->addChild(menu);
    frame();
    // This first tap proves that the item can be hit at this point. Without it, an unchanged count
    // under the alert could also mean that the tap had missed.
    ClientHarness::tapAt(engine::Vec2(30, 30));
    ASSERT_EQ(pressed, 1);

    Alert* alert = show("", 0);
    ClientHarness::tapAt(engine::Vec2(30, 30));
    EXPECT_EQ(pressed, 1);
    // A touch outside the panel is swallowed but does not close the alert.
    EXPECT_NE(alert->getParent(), nullptr);
}

// Menu items of the panel without a caption: the close button.
std::vector<engine::MenuItemSprite*> closeItemsOf(engine::Node* panel) {
    std::vector<engine::MenuItemSprite*> items;
    for (auto* child : panel->getChildren()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(child)) {
            for (auto* item : menu->getChildren()) {
                auto* sprite = dynamic_cast<engine::MenuItemSprite*>(item);
                // The sure and cancel items carry a label and are passed over, which leaves the
                // items made of images alone.
                if (sprite != nullptr && !testsupport::childOfType<engine::LabelTTF>(item)) items.push_back(sprite);
            }
        }
    }
    return items;
}

TEST_F(AlertTest, MissingCloseImageIsLoggedAsAnError) {
    // The capture has to exist before the alert is built, since the message is logged during the
    // build.
    engine::LogCapture console;
    Alert* alert = Alert::create();
    // This name is not in the fixture's image list, so the image can't be found.
    alert->setCloseItemPath("gameOver/none.png", "gameOver/none.png");
    alert->bulidTheAlert();
    scene->addChild(alert);
    EXPECT_TRUE(closeItemsOf(panelOf(alert)).empty());
    EXPECT_TRUE(console.contains("alert: error: no close button")) << "not a silent omission";
}

// The packaged images: what every owner passes for the close button is there.
class PackagedAlertTest : public AlertTest {
protected:
    void SetUp() override {
        AlertTest::SetUp();
        engine::TextureCache::destroyInstance();  // the fixture's images share the packaged names
        // The harness was constructed with the temporary folder as its root, so the root is
        // changed only after the base set-up. Images loaded from here on come from the packaged
        // resources.
        engine::FileUtils::getInstance()->setResourceRoot(PDK_RESOURCE_DIR);
    }
    void TearDown() override {
        // Empties the cache again so that a later test in this process does not get packaged
        // images under the names its own list uses.
        engine::TextureCache::destroyInstance();
        AlertTest::TearDown();
    }
};

TEST_F(PackagedAlertTest, CloseButtonSitsAtThePanelsTopRightCorner) {
    engine::LogCapture console;
    Alert* alert = Alert::create();
    alert->setCloseItemPath("gameOver/close.png", "gameOver/close.png");
    alert->bulidTheAlert();
    scene->addChild(alert);
    engine::Node* panel = panelOf(alert);
    const auto closes = closeItemsOf(panel);
    ASSERT_EQ(closes.size(), 1u);
    const engine::Size box = panel->getContentSize();
    // The position is 10 in from the right edge and 30 down from the top. On a panel of 360 by 150
    // that is (350, 120).
    EXPECT_EQ(closes[0]->getPosition(), engine::Vec2(box.width - 10, box.height - 30));
    EXPECT_EQ(closes[0]->getContentSize(), engine::Size(40, 40));
    EXPECT_FALSE(console.contains("error"));
}

TEST_F(AlertTest, CopiesAreCutAtACharacterBoundary) {
    char field[8];
    // The field holds 7 bytes and the terminator. The seventh byte would be the first half of the
    // fourth character, so the copy stops after three characters, at 6 bytes.
    Alert::copyField(field, Util::u2a("一二三四"));  // 8 GBK bytes into 7
    EXPECT_EQ(std::strlen(field), 6u);
    // Two ASCII bytes and three characters also make 8 bytes. The cut falls after the second
    // character, at 2 + 4 = 6.
    Alert::copyField(field, "ab" + Util::u2a("一二三"));
    EXPECT_EQ(std::strlen(field), 6u);
    // With single bytes alone, all 7 places are filled.
    Alert::copyField(field, "abcdefghij");
    EXPECT_EQ(std::string(field), "abcdefg");
}

}  // namespace
