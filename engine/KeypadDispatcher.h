#pragma once

#include <memory>
#include <vector>

namespace engine {

// Receiver of the back and menu keys.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

// Delivers each key press to every registered receiver, in order of registration. Receivers
// may register or leave during a delivery: one that left is not called; one that joined gets
// the next key. Does not own its receivers.
class KeypadDispatcher {
public:
    KeypadDispatcher() = default;
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    // Registering twice changes nothing.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;

    void dispatchBackClicked();
    void dispatchMenuClicked();

private:
    struct Entry {
        KeypadDelegate* delegate;
        bool removed = false;
    };
    template <class Call>
    void dispatch(Call call);

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
