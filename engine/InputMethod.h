#pragma once

#include <string>

namespace engine {

// Something that takes keyboard input while it is attached to the input method.
class InputMethodDelegate {
public:
    virtual ~InputMethodDelegate();

    // Attaching opens the keyboard for this receiver (detaching any other first); false when
    // the receiver refuses.
    virtual bool attachWithIME();
    // False when the receiver refuses or is not attached.
    virtual bool detachWithIME();
    bool isAttachedWithIME() const;

protected:
    friend class InputMethod;
    virtual bool canAttachWithIME() { return true; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return true; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
};

// The headless soft keyboard: at most one receiver is attached at a time; what the player types
// goes to it. Tests and the desktop driver type through insertText and deleteBackward and close
// the keyboard with close(). Main thread only.
class InputMethod {
public:
    static InputMethod& getInstance();

    bool attach(InputMethodDelegate* delegate);
    bool detach(InputMethodDelegate* delegate);
    bool isOpen() const { return attached_ != nullptr; }
    InputMethodDelegate* getAttachedDelegate() const { return attached_; }

    // Typed text (UTF-8; "\n" is the Enter key) for the attached receiver; ignored when closed.
    void insertText(const std::string& text);
    void deleteBackward();
    // Detaches the attached receiver (which may refuse).
    void close();

    // A receiver being destroyed: dropped without callbacks.
    void forget(InputMethodDelegate* delegate);

private:
    InputMethod() = default;
    InputMethodDelegate* attached_ = nullptr;
};

}  // namespace engine
