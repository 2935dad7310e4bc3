#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/TextFieldTTF.h"
#include "widgets/ALertCustomNewDelegate.h"

#include <string>
#include <string_view>

namespace engine {
class LabelTTF;
class Menu;
class Node;
class Sprite;
}  // namespace engine
class Alert;
class Ans_S_LOGIN_CLIENT_LOGININ;
class LOGININ_INFO_NEW;
class Req_S_LOGIN_CLIENT_LOGININ;

// The pieces the account screens (login dialog, registration, security questions, password
// change) are built from, and the steps they share. Texts passed in are GBK unless a function
// says otherwise. Main thread only.
//
// The four forms derive from it: while on stage a form observes "msg_rev_all"; it takes targeted
// touches (priority 0, not swallowing); its fields show a caret while the keyboard is open, and
// a field left holding more than the form's characters raises an alert tagged with the field's
// tag. Its alerts' cancel and close do nothing.
class AccountForm : public engine::Layer, public engine::TextFieldDelegate, public ALertCustomNewDelegate {
public:
    static constexpr const char* kFont = "Arial-BoldMT";
    static constexpr engine::Color3B kTitleColor{39, 141, 225};
    // The caret of a field being edited.
    static constexpr float kCaretWidth = 2;
    static constexpr float kCaretHeight = 20;
    // Names in the protected credential store.
    static constexpr const char* kSavedAccount = "messageName";
    static constexpr const char* kSavedPassword = "password";
    static constexpr const char* kPendingPassword = "tempword";

    // The screen background, centred on the window.
    static engine::Sprite* addBackground(engine::Node* parent);
    // A label centred at `position`.
    static engine::LabelTTF* addLabel(engine::Node* parent, std::string_view text, float fontSize,
                                      engine::Vec2 position);
    // An image with its lower-left corner at `position`; null when the image is missing.
    static engine::Sprite* addFrame(engine::Node* parent, const char* image, int tag, engine::Vec2 position);
    // An empty text field in black with its lower-left corner at `offset` from the frame's
    // corner; the field reports to `delegate`.
    static engine::TextFieldTTF* addField(engine::Node* parent, const engine::Node* frame, std::string_view placeholder,
                                          float fontSize, int tag, bool masked, engine::TextFieldDelegate* delegate,
                                          engine::Vec2 offset = engine::Vec2(10, 10));
    // A menu item of the image with a bold 18-point caption (when not empty) centred on it. `pressedScale` 1
    // shows the same image pressed; another value scales the pressed image about its centre.
    static engine::MenuItem* captionItem(const char* image, std::string_view caption, int tag, float pressedScale,
                                         engine::MenuCallback callback);
    // Two items side by side, 40 points apart, in one menu of content width 345 centred at
    // (537, y).
    static engine::Menu* addButtonRow(engine::Node* parent, engine::MenuItem* left, engine::MenuItem* right, float y);

    // An alert with the button "确定" added to `parent`; tag -1 means no tag.
    static Alert* showAlert(engine::Node* parent, std::string_view text, int tag = -1,
                            ALertCustomNewDelegate* delegate = nullptr);
    // An exit-style alert with "确定" (left) and "取消" (right).
    static Alert* showConfirm(engine::Node* parent, std::string_view text, int tag, ALertCustomNewDelegate* delegate);

    // The caret of an edited field under `tag`: shown after the text when editing starts (at
    // (0, `emptyY`) when the field is empty), moved after an insertion or a deletion at height `y`.
    static void showCaret(engine::TextFieldTTF* field, int tag, float emptyY);
    static void caretAfterInsert(engine::TextFieldTTF* field, int tag, std::string_view inserted, float y);
    static void caretAfterDelete(engine::TextFieldTTF* field, int tag, std::string_view deleted, float y);
    // Cuts the field's text to its first `characters` UTF-8 characters.
    static void cutField(engine::TextFieldTTF* field, int characters);
    // UTF-8 characters of the field's text.
    static int characterCount(const engine::TextFieldTTF* field);

    // The decimal value of the Java version code ("0" when the getter is missing); `fallback`
    // when the Java side answers an empty text.
    static unsigned versionCode(unsigned fallback);
    // The login request in the login base64 form; `imeiFallback` replaces an empty IMEI when
    // not null.
    static Req_S_LOGIN_CLIENT_LOGININ loginRequest(std::string_view account, std::string_view password,
                                                   const char* imeiFallback, unsigned versionFallback);

    // The protected credential store.
    static std::string savedText(const char* name);
    static void saveText(const char* name, std::string_view value);
    static void eraseText(const char* name);

    // Stores a successful login: the user id setting, the login record, coins, ingots and horns;
    // marks the session logged in.
    static void storeLogin(const LOGININ_INFO_NEW& info);
    // The alert text of a refused login answer on an account screen: results 1, 100, 201, 202
    // and 203; null for any other result.
    static const char* loginRefusalText(const Ans_S_LOGIN_CLIENT_LOGININ& answer);

    // "msg_rev_all" while the form is on stage.
    virtual void handleMessageLogin(engine::Ref* object) = 0;

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* field, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* field, const char* deletedText, int length) override;

protected:
    // The heights of a field's caret: when the keyboard opens on an empty field, after an
    // insertion, after a deletion.
    struct CaretHeights {
        float empty;
        float afterInsert;
        float afterDelete;
    };

    AccountForm(int maxCharacters, CaretHeights caret) : maxCharacters_(maxCharacters), caret_(caret) {}

    // The tag of the field's caret.
    virtual int caretTagOf(const engine::TextFieldTTF* field) const = 0;
    // The alert text of a field left holding more than the form's characters.
    virtual const char* tooLongText(const engine::TextFieldTTF* field) const = 0;

private:
    int maxCharacters_;
    CaretHeights caret_;
};
