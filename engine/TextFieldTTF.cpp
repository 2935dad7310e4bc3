/*
 * Turns input from the input method into changes of the label's text. insertText and
 * deleteBackward first offer the change to the delegate and then, unless it is refused, write it
 * with setString. The real text stays in the label, while displayedText derives what is shown from
 * it, the placeholder and the secure flag. Lengths passed to the delegate are bytes, not
 * characters.
 */
#include "engine/TextFieldTTF.h"

#include "engine/FontMetrics.h"

namespace engine {

namespace {
constexpr const char* kSecureMark = "\xe2\x97\x8f";  // ●
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize) {
    return textFieldWithPlaceHolder(placeholder, Size(), TextHAlignment::Left, fontName, fontSize);
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, Size dimensions,
                                                     TextHAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
    auto* field = new TextFieldTTF();
    // Set before init, so that text laid out there can already be the placeholder.
    field->placeholder_ = placeholder;
    if (!field->initWithString("", fontName, fontSize, dimensions, alignment, TextVAlignment::Top)) {
        delete field;
        return nullptr;
    }
    field->autorelease();
    return field;
}

void TextFieldTTF::setPlaceHolder(const std::string& placeholder) {
    placeholder_ = placeholder;
    relayout();
}

std::size_t TextFieldTTF::getCharCount() const { return FontMetrics::characterCount(getString()); }

void TextFieldTTF::setSecureTextEntry(bool secure) {
    secure_ = secure;
    relayout();
}

std::string TextFieldTTF::displayedText() const {
    const std::string& text = getString();
    // Checked before secure mode, so the placeholder is never masked.
    if (text.empty()) return placeholder_;
    if (!secure_) return text;
    std::string masked;
    for (std::size_t i = 0, n = FontMetrics::characterCount(text); i < n; ++i) masked += kSecureMark;
    return masked;
}

// The delegate returns true to refuse, hence the negation; without a delegate attaching is
// allowed.
bool TextFieldTTF::canAttachWithIME() { return !(delegate_ && delegate_->onTextFieldAttachWithIME(this)); }

bool TextFieldTTF::canDetachWithIME() { return !(delegate_ && delegate_->onTextFieldDetachWithIME(this)); }

void TextFieldTTF::insertText(const std::string& text) {
    // The delegate may remove the field while it is told of the text.
    RefPtr<TextFieldTTF> keep(this);
    const std::size_t lineBreak = text.find('\n');
    // For "ab\ncd" the head is "ab", and "cd" is not used. Without a break, find gives npos and
    // substr takes the whole text.
    const std::string head = text.substr(0, lineBreak);
    // A lone line break has an empty head, which is neither offered nor inserted.
    if (!head.empty() &&
        !(delegate_ && delegate_->onTextFieldInsertText(this, head.c_str(), static_cast<int>(head.size())))) {
        setString(getString() + head);
    }
    if (lineBreak == std::string::npos) return;
    if (delegate_ && delegate_->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    const std::string& text = getString();
    if (text.empty()) return;
    RefPtr<TextFieldTTF> keep(this);
    // Cuts a whole character, not a byte: of "aé", three bytes in UTF-8, one byte is kept and the
    // delegate is given the two of "é".
    const std::size_t keptBytes = FontMetrics::withoutLastCharacter(text).size();
    const std::string deleted = text.substr(keptBytes);
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, deleted.c_str(), static_cast<int>(deleted.size())))
        return;
    setString(getString().substr(0, keptBytes));
}

}  // namespace engine
