#pragma once

#include "engine/TextFieldTTF.h"

// A text-field delegate that shows the blinking cursor while the keyboard is open: after the
// text, 5 points up (at the field's origin while it is empty), moved by each inserted or deleted
// piece, removed when the keyboard closes. Insertions are never refused.
class CaretFieldDelegate : public engine::TextFieldDelegate {
public:
    static constexpr int kCaretTag = 1;

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* text, int length) override;

protected:
    ~CaretFieldDelegate() override = default;
    // The keyboard of the field closed.
    virtual void fieldClosed(engine::TextFieldTTF*) {}
};
