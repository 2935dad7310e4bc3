/*
 * Checks where the caret sits in the first field of four account forms. A table gives each form's
 * scene, field, caret tag and expected heights, and a single test drives every row through the
 * same keyboard steps: open, insert, delete, close and reopen. Horizontal positions are computed
 * from the font metrics, so the table lists only heights.
 */
#include "AccountScreenFixture.h"

#include "account/NetGameLogon.h"
#include "account/NetPassWord.h"
#include "account/NetRegister.h"
#include "account/NetSetNewPassWord.h"
#include "engine/FontMetrics.h"

#include <functional>

namespace accounttest {
namespace {

// Where each form puts the caret of its first field: when the keyboard opens on an empty and on
// a filled field, after an insertion and after a deletion. Only the heights differ by form.
struct CaretCase {
    const char* form;
    std::function<engine::Scene*()> scene;
    // Casts the shown layer to the form's own class, so it must be paired with the scene of the
    // same form.
    std::function<engine::TextFieldTTF*(engine::Node*)> field;
    int caretTag;
    float emptyY, insertY, deleteY;
};

// A page that could not be created leaves the scene empty, so show() returns null and the test
// stops at its layer check.
template <class Page>
engine::Scene* sceneWith(Page* page) {
    engine::Scene* scene = engine::Scene::create();
    if (page != nullptr) scene->addChild(page);
    return scene;
}

class AccountFormCaretTest : public AccountScreenFixture {};

TEST_F(AccountFormCaretTest, TheFourFormsPlaceTheCaretAtTheirHeights) {
    const CaretCase cases[] = {
        {"login dialog", [] { return NetGameLogon::scene(); },
         [](engine::Node* layer) { return static_cast<NetGameLogon*>(layer)->accountField(); },
         NetGameLogon::kAccountCaretTag, 5, 0, 5},
        {"registration", [] { return NetRegister::scene(); },
         [](engine::Node* layer) { return static_cast<NetRegister*>(layer)->accountField(); },
         NetRegister::kAccountCaretTag, 0, 0, 0},
        {"security questions", [] { return sceneWith(NetPassWord::create()); },
         [](engine::Node* layer) { return static_cast<NetPassWord*>(layer)->answerField(0); },
         NetPassWord::kCaretTag, 0, 5, 5},
        {"password change", [] { return sceneWith(NetSetNewPassWord::create()); },
         [](engine::Node* layer) { return static_cast<NetSetNewPassWord*>(layer)->field(0); },
         NetSetNewPassWord::kCaretTag, 0, 0, 0},
    };
    auto& keyboard = engine::InputMethod::getInstance();
    for (const CaretCase& c : cases) {
        // Names the form in failure messages, as all rows share the same assertions.
        SCOPED_TRACE(c.form);
        engine::Node* layer = show(c.scene());
        ASSERT_NE(layer, nullptr);
        engine::TextFieldTTF* field = c.field(layer);
        ASSERT_NE(field, nullptr);
        field->setString("");
        const auto caret = [&]() -> engine::Vec2 {
            engine::Node* node = field->getChildByTag(c.caretTag);
            // A missing caret reads as (-1, -1), which matches no expected position, so the
            // comparison fails without a null access.
            return node != nullptr ? node->getPosition() : engine::Vec2(-1, -1);
        };
        const auto width = [&](std::string_view text) {
            return engine::FontMetrics::textWidth(text, field->getFontSize());
        };

        ASSERT_TRUE(field->attachWithIME());
        EXPECT_EQ(caret(), engine::Vec2(0, c.emptyY));
        keyboard.insertText("ab1");
        EXPECT_EQ(caret(), engine::Vec2(width("ab1"), c.insertY));
        keyboard.insertText("x");
        // The caret moves on by the width of the inserted text, so the expected x is the sum of
        // both insertions.
        EXPECT_EQ(caret(), engine::Vec2(width("ab1") + width("x"), c.insertY));
        keyboard.deleteBackward();
        // Deleting takes the width of the removed "x" off the width of the whole text "ab1x".
        EXPECT_EQ(caret(), engine::Vec2(width("ab1x") - width("x"), c.deleteY));
        keyboard.close();
        // Closing the keyboard must remove the caret node, not just hide it.
        EXPECT_EQ(field->getChildByTag(c.caretTag), nullptr);

        ASSERT_TRUE(field->attachWithIME());
        // The field still holds text, so the reopened caret stands at its end, at height 5 in
        // every form.
        EXPECT_EQ(caret(), engine::Vec2(width(field->getString()), 5));
        keyboard.close();
    }
}

}  // namespace
}  // namespace accounttest
