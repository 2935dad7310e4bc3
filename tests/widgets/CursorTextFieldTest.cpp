// The text field with cursor: insertion and its limit, taps, keyboard hooks; the caret.
#include "widgets/CursorTextField.h"
#include "widgets/MouseSprite.h"
#include "support/ClientHarness.h"
#include "support/CoreFixture.h"

#include "engine/Director.h"
#include "engine/FontMetrics.h"
#include "engine/InputMethod.h"
#include "engine/Layer.h"
#include "engine/LayerGradient.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using coretest::CountingPage;
using testsupport::ClientHarness;

namespace {

// Collects the closing callbacks in call order. The callbacks are free functions with no fixture
// to write to, so this is a global, and SetUp has to empty it between tests.
std::vector<std::string> closings;
void firstEnd() { closings.push_back("endcallback"); }
void secondEnd() { closings.push_back("endcallback2"); }

class CursorField : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        closings.clear();
        scene = engine::Scene::create();
        page = CountingPage::create();
        scene->addChild(page);
        harness.runScene(scene);
    }
    // The input method is a singleton and some tests end with the keyboard open. Closing it here,
    // while the harness member still exists, keeps a field from staying attached into the next
    // test.
    void TearDown() override { ime().close(); }

    static engine::InputMethod& ime() { return engine::InputMethod::getInstance(); }

    // Puts the field at (400, 240), the point the tap tests aim at. The factory takes the
    // placeholder before the text, the reverse of this helper's order. The returned pointer is
    // good until the field is removed from the scene.
    CursorTextField* addField(int limit, const std::string& text = "", const std::string& placeholder = "type here") {
        CursorTextField* field = CursorTextField::textFieldWithPlaceHolder(placeholder, text, "Airal", 24, limit);
        field->setPosition(400, 240);
        scene->addChild(field);
        return field;
    }
    void press(int id, float x, float y) { harness.director().getTouchDispatcher()->touchBegan(id, x, y); }
    void release(int id, float x, float y) { harness.director().getTouchDispatcher()->touchEnded(id, x, y); }

    ClientHarness harness;
    engine::Scene* scene = nullptr;
    CountingPage* page = nullptr;
};

const std::string kOne = "\xE4\xB8\x80";    // 一
const std::string kTwo = "\xE4\xBA\x8C";    // 二
const std::string kThree = "\xE4\xB8\x89";  // 三

}  // namespace

// The limit counts bytes. The expected lengths fit a cut at the limit rounded down to a multiple
// of three, the UTF-8 size of one of these Chinese characters: 21 letters against 20 show 18,
// seven letters against 5 show 3, and 6 stays 6.
TEST_F(CursorField, TypedTextIsCutToWholeCharactersWithinTheLimitWhileTheRawTextKeepsEverything) {
    struct Case {
        std::string name;
        int limit;
        std::vector<std::string> typed;  // one insertion each
        std::string shown;
        std::string raw;
    };
    // In the mixed case the raw text has 1 + 3 + 3 = 7 bytes against a limit of 6. A cut at byte 6
    // would split the last character, so it is dropped whole and 4 bytes are shown. Enter leaves
    // its line break in the raw text but not in the shown one.
    const std::vector<Case> cases = {
        {"21 letters, limit 20", 20, std::vector<std::string>(21, "a"), std::string(18, 'a'), std::string(21, 'a')},
        {"three Chinese, limit 6", 6, {kOne, kTwo, kThree}, kOne + kTwo, kOne + kTwo + kThree},
        {"mixed, limit 6", 6, {"a", kOne, kTwo}, "a" + kOne, "a" + kOne + kTwo},
        {"one insertion over the limit", 5, {"abcdefg"}, "abc", "abcdefg"},
        {"Enter", 20, {"ab", "\n"}, "ab", "ab\n"},
        {"within the limit", 20, {"ab", "cd"}, "abcd", "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CursorTextField* field = addField(c.limit);
        field->openIME();
        for (const std::string& text : c.typed) ime().insertText(text);
        EXPECT_EQ(field->getInputText(), c.shown);
        EXPECT_EQ(field->getString(), c.shown);
        EXPECT_EQ(field->getRealText(), c.raw);
        EXPECT_TRUE(field->isAttachedWithIME()) << "Enter does not close the keyboard";
        EXPECT_FLOAT_EQ(field->getCursor()->getPositionX(), field->getContentSize().width);
        field->closeIME();
        field->removeFromParent();
    }
}

// With a limit of 6 the field shows two characters while the raw text holds three. One deletion
// takes the second away and sets the raw text to what is left on show, so the third does not come
// back.
TEST_F(CursorField, DeletionDropsAWholeCharacterAndTheCutPartForGood) {
    CursorTextField* field = addField(6);
    field->openIME();
    for (const std::string& text : {kOne, kTwo, kThree}) ime().insertText(text);
    ime().deleteBackward();
    EXPECT_EQ(field->getInputText(), kOne);
    EXPECT_EQ(field->getRealText(), kOne);
    ime().deleteBackward();
    EXPECT_EQ(field->getInputText(), "");
    EXPECT_EQ(field->getRealText(), "");
    EXPECT_TRUE(field->isShowingPlaceHolder());
    EXPECT_FLOAT_EQ(field->getCursor()->getPositionX(), 0) << "an empty field puts the cursor at its start";
}

// Shown and raw text are set separately: creation fills the shown one and leaves the raw one
// empty, while setStringext stores the whole string as raw and shows what the limit allows.
TEST_F(CursorField, AnInitialTextIsShownButNotTyped) {
    CursorTextField* field = addField(5, "50");
    EXPECT_EQ(field->getInputText(), "50");
    EXPECT_EQ(field->getRealText(), "");
    EXPECT_EQ(field->getColor(), engine::Color3B::BLACK);
    EXPECT_FLOAT_EQ(field->getCursor()->getPositionX(), engine::FontMetrics::textWidth("50", 24));
    EXPECT_FLOAT_EQ(field->getCursor()->getPositionY(), field->getContentSize().height / 2);

    field->setStringext("123456789");
    EXPECT_EQ(field->getInputText(), "123");
    EXPECT_EQ(field->getRealText(), "123456789");
    field->setStringext("");
    EXPECT_EQ(field->getInputText(), "123") << "an empty text changes only the raw text";
    EXPECT_EQ(field->getRealText(), "");

    // The raw text is already empty from the step above, and this empties the shown one. If the
    // old 123 survived in either, the typed x would appear behind it.
    field->setString("");
    field->resumeCursorPostion();
    field->openIME();
    ime().insertText("x");
    EXPECT_EQ(field->getInputText(), "x") << "an emptied field starts again from nothing";
}

// One field goes through a chain of touches, and each step starts from the keyboard state the step
// before left. A tap on the field opens the keyboard and a tap outside closes it.
TEST_F(CursorField, TapsOpenAndCloseTheKeyboardWithoutSwallowingAndDragsDoNothing) {
    CursorTextField* field = addField(20);
    // The callbacks are static members, shared by all fields. Opening must not run them: the list
    // compared below holds nothing but the two calls made on closing.
    CursorTextField::endcallback = firstEnd;
    CursorTextField::endcallback2 = secondEnd;
    harness.advanceFrames(1);

    harness.tapAt(engine::Vec2(400, 240));
    EXPECT_TRUE(field->isAttachedWithIME());
    EXPECT_TRUE(field->getCursor()->isVisible());
    EXPECT_EQ(page->touches, 1) << "what lies under the field still sees the touch";

    harness.tapAt(engine::Vec2(100, 100));
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_FALSE(field->getCursor()->isVisible());
    EXPECT_EQ(closings, (std::vector<std::string>{"endcallback", "endcallback2"}));

    // The finger ends one point from where it went down, after a detour to 430, and that counts as
    // a drag; the half point of the next step does not.
    press(1, 400, 240);
    harness.director().getTouchDispatcher()->touchMoved(1, 430, 240);
    release(1, 401, 240);
    EXPECT_FALSE(field->isAttachedWithIME()) << "a drag that starts on the field does not open it";
    field->openIME();
    press(2, 100, 100);
    release(2, 100, 100.5f);
    EXPECT_FALSE(field->isAttachedWithIME()) << "less than a whole point is still a tap";
    field->openIME();
    press(3, 100, 100);
    release(3, 100, 102);
    EXPECT_TRUE(field->isAttachedWithIME()) << "a vertical drag outside does not close it";

    // The keyboard is still open from the vertical drag. Between setabletouch and cancelabletouch
    // a tap outside leaves it open; afterwards the same tap closes it.
    field->setabletouch();
    harness.tapAt(engine::Vec2(100, 100));
    EXPECT_TRUE(field->isAttachedWithIME());
    field->cancelabletouch();
    harness.tapAt(engine::Vec2(100, 100));
    EXPECT_FALSE(field->isAttachedWithIME());

    field->removetouch();
    harness.tapAt(engine::Vec2(400, 240));
    EXPECT_FALSE(field->isAttachedWithIME());
    field->resumetouch();
    page->setTouchEnabled(false);  // at priority 10 the field comes after the page, which swallows
    harness.tapAt(engine::Vec2(400, 240));
    EXPECT_TRUE(field->isAttachedWithIME());
}

// getRect is relative to the anchor point, so moving the anchor changes the rectangle's origin but
// not its size. Half of 200 by 40 gives the origin (-100, -20) for a centred anchor.
TEST_F(CursorField, TheTapRectangleIsTheFirstSizeGivenAndAtLeastFiftyWide) {
    CursorTextField* field = addField(20, "", "ab");
    field->setAnchorPoint(engine::Vec2(0, 0));
    const engine::Size empty = field->getContentSize();
    EXPECT_EQ(field->getRect(), engine::Rect(0, 0, 50, empty.height)) << "the placeholder is narrower than 50";
    field->setRect(engine::Size(200, 40));
    field->setRect(engine::Size(10, 10));
    EXPECT_EQ(field->getRect(), engine::Rect(0, 0, 200, 40));
    field->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(field->getRect(), engine::Rect(-100, -20, 200, 40));
    harness.advanceFrames(1);
    // Around (400, 240) the rectangle covers x 300 to 500 and y 220 to 260, so 490 is inside and
    // 510 outside. The placeholder alone would end well before 490.
    harness.tapAt(engine::Vec2(490, 255));
    EXPECT_TRUE(field->isAttachedWithIME());
    harness.tapAt(engine::Vec2(510, 255));
    EXPECT_FALSE(field->isAttachedWithIME());
}

TEST_F(CursorField, KeyboardTypeAndFullScreenKeyboardReachTheHost) {
    struct Case {
        int keyboardType;
        std::vector<platform::JavaArgs> inputTypes;
    };
    // Type 0 makes no setInputType call, type 1 sends (0, 0) and type 2 sends (2, 0), so the type
    // is translated and not passed on as it is.
    const std::vector<Case> cases = {{0, {}}, {1, {{0, 0}}}, {2, {{2, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("keyboard type " + std::to_string(c.keyboardType));
        harness.host().clearCalls();
        CursorTextField* field = addField(20);
        field->keyboardType = c.keyboardType;
        field->openIME();
        std::vector<platform::JavaArgs> seen;
        for (const platform::JavaCall& call : harness.host().callsTo("setInputType")) {
            EXPECT_EQ(call.signature, "(II)V");
            seen.push_back(call.args);
        }
        EXPECT_EQ(seen, c.inputTypes);
        field->closeIME();
        field->removeFromParent();
    }

    CursorTextField* field = addField(20);
    field->openIME();
    harness.host().clearCalls();
    ime().insertText("a");
    EXPECT_EQ(harness.host().callsTo("getInputKeyboardStatus").size(), 1u);
    EXPECT_TRUE(field->isAttachedWithIME());
    // From here on the host reports a full-screen keyboard. The second letter is still stored
    // before the keyboard closes, which is why the text ends as ab.
    harness.host().setAnswer("getInputKeyboardStatus", "1");
    ime().insertText("b");
    EXPECT_FALSE(field->isAttachedWithIME()) << "a full-screen keyboard closes after each insertion";
    EXPECT_EQ(field->getInputText(), "ab");

    harness.host().clearCalls();
    CursorTextField::setInputBut(1);
    CursorTextField::setHintText("hint");
    CursorTextField::setInput(3, 4);
    const auto calls = harness.host().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "setInputBut");
    EXPECT_EQ(calls[0].args, (platform::JavaArgs{1}));
    EXPECT_EQ(calls[1].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(calls[2].args, (platform::JavaArgs{3, 4}));

    harness.host().removeMethod("getInputKeyboardStatus");
    EXPECT_FALSE(CursorTextField::isFullScreen());
}

TEST_F(CursorField, ColourModeIsSetOnceToBlackOrWhiteAndAppliedWhenTyping) {
    struct Case {
        std::vector<int> modes;  // setColorExtparm calls; 0 stands for setColorExt()
        engine::Color3B typedColour;
    };
    // A field has to end up with one colour however many calls are made: {2, 1} gives white and
    // {0, 2} gives black. Red is neither, so a mode that was not applied shows as red.
    const std::vector<Case> cases = {
        {{2, 1}, engine::Color3B::WHITE},
        {{3}, engine::Color3B::RED},  // ignored: the colour set by the owner stays
        {{0, 2}, engine::Color3B::BLACK},
    };
    for (const Case& c : cases) {
        CursorTextField* field = addField(20);
        field->setColorE(engine::Color3B::RED);
        for (int mode : c.modes) {
            if (mode == 0) {
                field->setColorExt();
            } else {
                field->setColorExtparm(mode);
            }
        }
        field->openIME();
        ime().insertText("a");
        EXPECT_EQ(field->getColor(), c.typedColour);
        field->closeIME();
        field->removeFromParent();
    }
}

TEST(MouseSpriteCaret, TakesItsSizeAndBlinksAGradientOfTheSameSize) {
    ClientHarness harness;
    MouseSprite* caret = MouseSprite::createTheMouseType(engine::Size(2, 20), engine::Color4B(0, 0, 0, 255),
                                                         engine::Color4B(0, 0, 0, 255));
    ASSERT_NE(caret, nullptr);
    EXPECT_EQ(caret->getContentSize(), engine::Size(2, 20));
    ASSERT_EQ(caret->getChildrenCount(), 1u);
    auto* bar = dynamic_cast<engine::LayerGradient*>(caret->getChildren().front());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), engine::Size(2, 20));
    EXPECT_EQ(bar->getStartColor(), engine::Color3B::BLACK);

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(caret);
    harness.runScene(scene);
    // Remembers whether the bar was invisible in at least one of the sixty frames; which one does
    // not matter. The one action still running afterwards means that the blinking goes on.
    bool wasHidden = false;
    for (int frame = 0; frame < 60; ++frame) {
        harness.advanceFrames(1);
        wasHidden = wasHidden || !bar->isVisible();
    }
    EXPECT_TRUE(wasHidden);
    EXPECT_EQ(bar->numberOfRunningActions(), 1u);
}
