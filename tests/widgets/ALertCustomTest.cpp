// The image-based confirm dialog: layout, answers and swallowed touches.
#include "widgets/ALertCustom.h"
#include "core/Util.h"
#include "support/ClientHarness.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::ClientHarness;

namespace {

// Both interfaces write into one list, so the tests can check the order in which the dialog calls
// them as well as the calls themselves.
class RecordingDelegates : public ALertCustomDelegate, public AlertCusomMarryDelegate {
public:
    void touchInSureButton(int tag) override { events.push_back("sure " + std::to_string(tag)); }
    void touchInCanleButton(int tag) override { events.push_back("cancel " + std::to_string(tag)); }
    // Logging the first body byte shows that the record stored in the dialog is the one handed to
    // the delegate.
    void touchInSureMarry(S_HOME_SERVER_TO_MARRY record) override {
        events.push_back("sure marry " + std::to_string(record.body.bytes[0]));
    }
    void touchInCanleMarry(S_HOME_SERVER_TO_MARRY record) override {
        events.push_back("cancel marry " + std::to_string(record.body.bytes[0]));
    }
    std::vector<std::string> events;
};

class ALertCustomDialog : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        scene = engine::Scene::create();
        // This item stands for the page under the dialog, and pagePresses counts the touches that
        // get through to it. Anchored at its lower left corner and scaled 80 times, it grows up
        // and right from the origin, so a tap at (20, 20) lands on it.
        auto* item = engine::MenuItemSprite::create(engine::Sprite::create("transparent.png"), nullptr,
                                                    [this](engine::Ref*) { ++pagePresses; });
        item->setAnchorPoint(engine::Vec2(0, 0));
        item->setScale(80);
        item->setPosition(0, 0);
        engine::Menu* page = engine::Menu::create({item});
        page->setPosition(0, 0);
        scene->addChild(page);
        harness.runScene(scene);
    }

    // A dialog with GBK texts, shown once its panel has grown in.
    ALertCustom* show(const std::string& utf8Content, const std::string& cancel) {
        ALertCustom* dialog = ALertCustom::create();
        // The dialog takes its texts in GBK, while the tests write UTF-8. An empty cancel text
        // gives a dialog with the sure image alone.
        dialog->setAlert(Util::u2a(utf8Content), "", "", Util::u2a(cancel));
        // The tag comes back as the argument of the plain delegate's calls, hence "sure 41" and
        // "cancel 41" in the expected events.
        dialog->setTag(41);
        scene->addChild(dialog);
        harness.advanceSeconds(0.5);
        return dialog;
    }

    ClientHarness harness;
    engine::Scene* scene = nullptr;
    int pagePresses = 0;
};

const std::string kShort = "\xE4\xBD\xA0\xE5\xA5\xBD";  // two characters
const std::string kCancel = "\xE5\x8F\x96\xE6\xB6\x88";

}  // namespace

TEST_F(ALertCustomDialog, LaysOutThePanelByTextLengthAndButtons) {
    struct Case {
        std::string content;
        std::string cancel;
        float labelY;    // from the panel's middle
        float buttonsY;  // from the panel's middle
        bool twoButtons;
    };
    std::string long25;
    for (int i = 0; i < 25; ++i) long25 += "\xE4\xB8\xAD";
    // The label moves up from -50 to -30 somewhere between 2 and 12 characters, and two buttons
    // move down from -35 to -50 somewhere between 12 and 25. The cases don't pin the exact limits.
    // The second case differs from the first only in its empty cancel text.
    const std::vector<Case> cases = {
        {kShort, kCancel, -50, -35, true},
        {kShort, "", -50, -35, false},
        {"abcdefghijkl", kCancel, -30, -35, true},
        {long25, kCancel, -30, -50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        ALertCustom* dialog = show(c.content, c.cancel);
        EXPECT_EQ(dialog->getZOrder(), ALertCustom::kZOrder);
        // The veil has to be the dialog's first child, and further down the label the panel's
        // first child. A change in the order of adding them fails the casts.
        auto* veil = dynamic_cast<engine::LayerColor*>(dialog->getChildren().front());
        ASSERT_NE(veil, nullptr);
        EXPECT_EQ(veil->getOpacity(), 80);
        EXPECT_EQ(veil->getColor(), engine::Color3B::WHITE);
        EXPECT_EQ(veil->getContentSize(), engine::Size(800, 480));

        ASSERT_NE(dialog->panelImage, nullptr);
        EXPECT_EQ(dialog->panelImage->getPosition(), engine::Vec2(400, 240));
        EXPECT_FLOAT_EQ(dialog->panelImage->getScale(), 1);
        const engine::Size panel = dialog->panelImage->getContentSize();
        auto* label = dynamic_cast<engine::LabelTTF*>(dialog->panelImage->getChildren().front());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.content);
        EXPECT_EQ(label->getPosition(), engine::Vec2(40, panel.height / 2 + c.labelY));
        EXPECT_EQ(label->getDimensions(), engine::Size(panel.width * 0.8f, panel.height * 0.5f));

        ASSERT_NE(dialog->sureImage, nullptr);
        // Two images stand 72 to either side of the panel's middle, and a single one stands on it.
        // On a panel 400 wide that is 128 and 272, or 200 alone.
        const float sureX = panel.width / 2 - (c.twoButtons ? 72 : 0);
        EXPECT_EQ(dialog->sureImage->getPosition(), engine::Vec2(sureX, panel.height / 2 + c.buttonsY));
        if (c.twoButtons) {
            ASSERT_NE(dialog->cancelImage, nullptr);
            EXPECT_EQ(dialog->cancelImage->getPosition(), engine::Vec2(panel.width / 2 + 72, panel.height / 2 + c.buttonsY));
        } else {
            EXPECT_EQ(dialog->cancelImage, nullptr);
        }
        // The dialog leaves before the next case, so the scene holds one dialog at a time.
        dialog->removeFromParent();
    }
}

TEST_F(ALertCustomDialog, AnswersTellTheMarriageDelegateFirstThenCloseTheDialog) {
    struct Case {
        bool sure;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {true, {"sure marry 9", "sure 41"}},
        {false, {"cancel marry 9", "cancel 41"}},
    };
    for (const Case& c : cases) {
        // A new recorder for each case starts with an empty list, so the whole list can be
        // compared.
        RecordingDelegates delegates;
        ALertCustom* dialog = show(kShort, kCancel);
        // The record is written straight into the dialog's field, and the 9 has to reappear in the
        // "marry" event.
        dialog->marryRecord.body.bytes[0] = 9;
        dialog->setDelegate(&delegates);
        dialog->setMarryDelegate(&delegates);
        // The answer removes the dialog from the scene. This extra reference keeps the object
        // alive so that its parent can still be read afterwards.
        engine::RefPtr<ALertCustom> watch(dialog);
        harness.tap(c.sure ? dialog->sureImage : dialog->cancelImage);
        EXPECT_EQ(delegates.events, c.events);
        EXPECT_EQ(watch->getParent(), nullptr);
        // The tap that answers the dialog must not also press the page underneath.
        EXPECT_EQ(pagePresses, 0);
    }
}

TEST_F(ALertCustomDialog, TouchesOutsideTheImagesAreSwallowedAndWithoutDelegatesTheImagesOnlyClose) {
    ALertCustom* dialog = show(kShort, kCancel);
    engine::RefPtr<ALertCustom> watch(dialog);
    // Neither point lies on an answer image, so the dialog stays up and the page hears nothing.
    harness.tapAt(engine::Vec2(20, 20));
    harness.tapAt(engine::Vec2(400, 400));
    EXPECT_EQ(pagePresses, 0);
    EXPECT_EQ(dialog->getParent(), scene);

    harness.tap(dialog->sureImage);
    EXPECT_EQ(watch->getParent(), nullptr);
    // The point that did nothing while the dialog was up now counts one press. This also proves
    // that the earlier zero came from swallowing and not from a tap that missed the page item.
    harness.tapAt(engine::Vec2(20, 20));
    EXPECT_EQ(pagePresses, 1) << "the page takes touches again once the dialog is gone";
}

TEST_F(ALertCustomDialog, TheBackKeyClosesItWithoutAnAnswer) {
    RecordingDelegates delegates;
    ALertCustom* dialog = show(kShort, kCancel);
    // Both delegates are set so that an answer sent to either one by the back key would show up in
    // the list.
    dialog->setDelegate(&delegates);
    dialog->setMarryDelegate(&delegates);
    engine::RefPtr<ALertCustom> watch(dialog);
    harness.pressBack();
    EXPECT_EQ(watch->getParent(), nullptr);
    EXPECT_TRUE(delegates.events.empty());
}
