/*
 * Keeps the one pointer to the receiver of typed text and hands input to it. Delegates route their
 * own attach and detach calls here, and their destructor clears the pointer so that it never
 * dangles.
 */
#include "engine/InputMethod.h"

namespace engine {

InputMethodDelegate::~InputMethodDelegate() { InputMethod::getInstance().forget(this); }

bool InputMethodDelegate::attachWithIME() { return InputMethod::getInstance().attach(this); }

bool InputMethodDelegate::detachWithIME() { return InputMethod::getInstance().detach(this); }

bool InputMethodDelegate::isAttachedWithIME() const { return InputMethod::getInstance().getAttachedDelegate() == this; }

InputMethod& InputMethod::getInstance() {
    static InputMethod method;
    return method;
}

bool InputMethod::attach(InputMethodDelegate* delegate) {
    if (!delegate) return false;
    if (attached_ == delegate) return true;
    if (!delegate->canAttachWithIME()) return false;
    // The newcomer has agreed by now, so its refusal never costs the current receiver its
    // keyboard. If the current one refuses to leave, nothing changes.
    if (attached_ && !detach(attached_)) return false;
    attached_ = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool InputMethod::detach(InputMethodDelegate* delegate) {
    if (!delegate || attached_ != delegate || !delegate->canDetachWithIME()) return false;
    // Cleared before the callback, so didDetachWithIME already sees itself detached.
    attached_ = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void InputMethod::insertText(const std::string& text) {
    if (attached_ && !text.empty()) attached_->insertText(text);
}

void InputMethod::deleteBackward() {
    if (attached_) attached_->deleteBackward();
}

void InputMethod::close() {
    if (attached_) detach(attached_);
}

// Runs from the base destructor, when the derived part is gone and its overrides can no longer be
// reached.
void InputMethod::forget(InputMethodDelegate* delegate) {
    if (attached_ == delegate) attached_ = nullptr;
}

}  // namespace engine
