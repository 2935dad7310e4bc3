/*
 * Drives text fields through the input method the way a keyboard would: typed text goes to the one
 * attached field, which asks its delegate before it attaches, inserts, deletes or detaches. The
 * delegate here records each question and can refuse it, so the call list shows both what was
 * asked and in which order. The input method is a singleton that outlives a test, so it has to be
 * closed again at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/FontMetrics.h"
#include "engine/InputMethod.h"
#include "engine/TextFieldTTF.h"

namespace {

using engine::InputMethod;
using engine::TextFieldTTF;

// Records every hook; refuses what `refuse` names.
struct RecordingDelegate : engine::TextFieldDelegate {
    std::vector<std::string> calls;
    std::string refuse;
    bool onTextFieldAttachWithIME(TextFieldTTF*) override { return note("attach"); }
    bool onTextFieldDetachWithIME(TextFieldTTF*) override { return note("detach"); }
    bool onTextFieldInsertText(TextFieldTTF*, const char* text, int length) override {
        // The text arrives with its length in bytes, and one character may take several: "中" is
        // three.
        return note("insert:" + std::string(text, static_cast<std::size_t>(length)));
    }
    bool onTextFieldDeleteBackward(TextFieldTTF*, const char* text, int length) override {
        return note("delete:" + std::string(text, static_cast<std::size_t>(length)));
    }
    bool note(const std::string& call) {
        calls.push_back(call);
        // True means refused. The match is by prefix, so "insert" refuses "insert:x" and
        // "insert:\n" alike. The empty string is ruled out first because it is a prefix of
        // everything and would refuse every call.
        return !refuse.empty() && call.rfind(refuse, 0) == 0;
    }
};

class TextFieldTTFTest : public enginetest::WidgetTest {
protected:
    void TearDown() override {
        // Runs after the test body has returned, when its local delegate is gone. A test that
        // gives the attached field a delegate must therefore detach that field itself, since
        // closing asks the delegate.
        InputMethod::getInstance().close();
        enginetest::WidgetTest::TearDown();
    }
    InputMethod& ime = InputMethod::getInstance();
};

TEST_F(TextFieldTTFTest, TypingThroughTheInputMethodReachesTheAttachedField) {
    TextFieldTTF* field = TextFieldTTF::textFieldWithPlaceHolder("账号", "Arial", 20);
    RecordingDelegate delegate;
    field->setDelegate(&delegate);
    EXPECT_TRUE(field->isShowingPlaceHolder());
    EXPECT_EQ(field->getShownText(), "账号");
    // Two full-width characters at font size 20 take 20 each.
    EXPECT_EQ(field->getContentSize().width, 40);

    ime.insertText("ignored");  // nothing attached
    EXPECT_TRUE(field->attachWithIME());
    EXPECT_TRUE(ime.isOpen());
    ime.insertText("ab");
    ime.insertText("中");
    EXPECT_EQ(field->getString(), "ab中");
    EXPECT_EQ(field->getCharCount(), 3u);
    EXPECT_FLOAT_EQ(field->getContentSize().width, engine::FontMetrics::textWidth("ab中", 20));
    // Deletes one whole character, all three bytes of "中", not the last byte.
    ime.deleteBackward();
    EXPECT_EQ(field->getString(), "ab");

    ime.insertText("c\nd");  // Enter closes the keyboard; what follows it is dropped
    EXPECT_EQ(field->getString(), "abc");
    EXPECT_FALSE(ime.isOpen());
    // "ignored" never reached the delegate because nothing was attached. The line break is offered
    // to it before the detach, and "d" is not offered at all.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"attach", "insert:ab", "insert:中", "delete:中", "insert:c",
                                                        "insert:\n", "detach"}));
}

TEST_F(TextFieldTTFTest, DelegateMayRefuseEachStep) {
    TextFieldTTF* field = TextFieldTTF::textFieldWithPlaceHolder("", "Arial", 20);
    RecordingDelegate delegate;
    field->setDelegate(&delegate);
    delegate.refuse = "attach";
    EXPECT_FALSE(field->attachWithIME());
    delegate.refuse = "insert";
    EXPECT_TRUE(field->attachWithIME());
    // The text is offered in two parts, "x" and the line break. Refusing the line break also keeps
    // it from closing the keyboard.
    ime.insertText("x\n");  // the delegate takes both: nothing inserted, still attached
    EXPECT_EQ(field->getString(), "");
    EXPECT_TRUE(field->isAttachedWithIME());
    delegate.refuse = "delete";
    field->setString("ok");
    ime.deleteBackward();
    EXPECT_EQ(field->getString(), "ok");
    delegate.refuse = "detach";
    ime.close();
    EXPECT_TRUE(ime.isOpen());
    // The refusal has to be lifted before the test ends, or the keyboard would stay open on a
    // field that is about to go.
    delegate.refuse.clear();
    ime.close();
    EXPECT_FALSE(ime.isOpen());
}

TEST_F(TextFieldTTFTest, SecureModeMasksWhatIsShownAndKeepsTheRealText) {
    TextFieldTTF* password = TextFieldTTF::textFieldWithPlaceHolder("密码", "Arial", 20);
    password->setSecureTextEntry(true);
    password->attachWithIME();
    ime.insertText("pw中");
    EXPECT_EQ(password->getString(), "pw中");
    // One dot for each character, not each byte: "pw中" has five bytes and three characters, so
    // three dots at 20 make the width of 60. The description is masked too, so it does not give
    // the password away.
    EXPECT_EQ(password->getShownText(), "●●●");
    EXPECT_EQ(password->describe(), "●●●");
    EXPECT_FLOAT_EQ(password->getContentSize().width, 60);
}

TEST_F(TextFieldTTFTest, AttachingAnotherFieldDetachesTheFirstAndADestroyedFieldIsForgotten) {
    TextFieldTTF* first = TextFieldTTF::textFieldWithPlaceHolder("", "Arial", 20);
    RecordingDelegate delegate;
    first->setDelegate(&delegate);
    first->attachWithIME();
    {
        // The step drains the pool's reference, which leaves the RefPtr with the last one. The
        // field is destroyed at the closing brace while still attached.
        engine::RefPtr<TextFieldTTF> second(TextFieldTTF::textFieldWithPlaceHolder("", "Arial", 20));
        second->attachWithIME();
        EXPECT_EQ(delegate.calls.back(), "detach");
        EXPECT_EQ(ime.getAttachedDelegate(), second.get());
        step();  // the pool lets go of it
    }
    EXPECT_FALSE(ime.isOpen());
    // Typing now must find no receiver; a pointer kept to the destroyed field would be used here.
    ime.insertText("safe");
}

}  // namespace
