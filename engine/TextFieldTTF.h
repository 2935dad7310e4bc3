#pragma once

#include <string>

#include "engine/InputMethod.h"
#include "engine/LabelTTF.h"

namespace engine {

class TextFieldTTF;

// Told of a text field's input; each hook may refuse what it is told of by returning true.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    // true: do not attach.
    virtual bool onTextFieldAttachWithIME(TextFieldTTF*) { return false; }
    // true: do not detach.
    virtual bool onTextFieldDetachWithIME(TextFieldTTF*) { return false; }
    // true: the field does not insert the text (the delegate took it over).
    virtual bool onTextFieldInsertText(TextFieldTTF*, const char* text, int length) {
        (void)text;
        (void)length;
        return false;
    }
    // true: the field does not delete the character.
    virtual bool onTextFieldDeleteBackward(TextFieldTTF*, const char* deletedText, int length) {
        (void)deletedText;
        (void)length;
        return false;
    }
};

// A label that takes keyboard input through the input method. While empty it shows its
// placeholder. In secure mode the shown text is one "●" per character while getString() keeps
// the real text.
//
// Typed text: the part before a line break is inserted (unless the delegate refuses); a line
// break is then offered to the delegate as "\n" and, unless refused, detaches the keyboard.
class TextFieldTTF : public LabelTTF, public InputMethodDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, Size dimensions,
                                                  TextHAlignment alignment, const std::string& fontName,
                                                  float fontSize);

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }

    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setColorSpaceHolder(Color3B color) { placeholderColor_ = color; }
    Color3B getColorSpaceHolder() const { return placeholderColor_; }
    bool isShowingPlaceHolder() const { return getString().empty(); }
    // Characters of the real text.
    std::size_t getCharCount() const;

    void setSecureTextEntry(bool secure);
    bool isSecureTextEntry() const { return secure_; }
    // What the field shows: the placeholder, the masked text or the text.
    std::string getShownText() const { return displayedText(); }

protected:
    TextFieldTTF() = default;
    std::string displayedText() const override;

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const std::string& text) override;
    void deleteBackward() override;

private:
    TextFieldDelegate* delegate_ = nullptr;
    std::string placeholder_;
    Color3B placeholderColor_{127, 127, 127};
    bool secure_ = false;
};

}  // namespace engine
