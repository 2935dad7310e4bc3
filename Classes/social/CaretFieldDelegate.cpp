/*
 * Keeps the cursor, a child of the field under kCaretTag, in step with the text by passing
 * keyboard events to the AccountForm helpers.
 */
#include "social/CaretFieldDelegate.h"

#include "account/AccountForm.h"

#include <string_view>

bool CaretFieldDelegate::onTextFieldAttachWithIME(engine::TextFieldTTF* sender) {
    AccountForm::showCaret(sender, kCaretTag, 0);
    return false;
}

bool CaretFieldDelegate::onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) {
    AccountForm::caretAfterInsert(sender, kCaretTag, std::string_view(text, static_cast<std::size_t>(length)), 5);
    // As in cocos2d, false lets the field go on with the insertion.
    return false;
}

bool CaretFieldDelegate::onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* text, int length) {
    AccountForm::caretAfterDelete(sender, kCaretTag, std::string_view(text, static_cast<std::size_t>(length)), 5);
    return false;
}

bool CaretFieldDelegate::onTextFieldDetachWithIME(engine::TextFieldTTF* sender) {
    sender->removeChildByTag(kCaretTag);
    // Called after the cursor is gone, so overriders see the field without it.
    fieldClosed(sender);
    return false;
}
