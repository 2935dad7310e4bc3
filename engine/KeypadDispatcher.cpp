/*
 * Sends key presses to registered receivers through shared entries, so that a delivery under way
 * can tell who has left. The entries hold raw pointers, so a receiver must be removed before it is
 * destroyed.
 */
#include "engine/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    entries_.push_back(std::make_shared<Entry>(Entry{delegate}));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->delegate == delegate; });
    if (it == entries_.end()) return;
    (*it)->removed = true;
    // The flag set above stays visible to a running dispatch, whose copy keeps the entry alive
    // after this erase.
    entries_.erase(it);
}

void KeypadDispatcher::removeAllDelegates() {
    for (auto& entry : entries_) entry->removed = true;
    entries_.clear();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->delegate == delegate; });
}

template <class Call>
void KeypadDispatcher::dispatch(Call call) {
    // Iterates over a copy because handlers may change the list. With A, B, C registered, if A
    // removes B and adds D, this key still reaches C, but not B or D.
    const std::vector<std::shared_ptr<Entry>> entries = entries_;
    for (const auto& entry : entries)
        if (!entry->removed) call(entry->delegate);
}

void KeypadDispatcher::dispatchBackClicked() {
    dispatch([](KeypadDelegate* d) { d->keyBackClicked(); });
}

void KeypadDispatcher::dispatchMenuClicked() {
    dispatch([](KeypadDelegate* d) { d->keyMenuClicked(); });
}

}  // namespace engine
