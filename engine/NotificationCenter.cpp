/*
 * Keeps one process-wide list of observers and calls the matching ones in order when a name is
 * posted. The list holds shared pointers, so a post can work on its own copy while handlers change
 * the list. The removed flag on each observer carries removals over to such copies.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter center;
    return &center;
}

void NotificationCenter::reset() {
    NotificationCenter* center = getInstance();
    // Marked before the list is emptied, so a post in progress skips the observers it has not
    // reached yet.
    for (auto& observer : center->observers_) observer->removed = true;
    center->observers_.clear();
}

void NotificationCenter::addObserver(const void* target, NotificationHandler handler, const std::string& name,
                                     Ref* object) {
    // The object plays no part in this check: a target already listening to a name cannot add a
    // second registration for another object.
    if (!handler || hasObserver(target, name)) return;
    observers_.push_back(std::make_shared<Observer>(Observer{target, std::move(handler), name, object}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    // One match is enough, since addObserver refuses duplicates.
    auto it = std::find_if(observers_.begin(), observers_.end(),
                           [&](const auto& o) { return o->target == target && o->name == name; });
    if (it == observers_.end()) return;
    (*it)->removed = true;
    observers_.erase(it);
}

int NotificationCenter::removeAllObservers(const void* target) {
    int removed = 0;
    std::erase_if(observers_, [&](const auto& o) {
        if (o->target != target) return false;
        o->removed = true;
        ++removed;
        return true;
    });
    return removed;
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const auto& o) { return o->target == target && o->name == name; });
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(observers_.begin(), observers_.end(), [&](const auto& o) { return o->name == name; }));
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // The copy keeps the loop valid when a handler adds or removes observers, and keeps a handler
    // alive while it removes itself.
    const std::vector<std::shared_ptr<Observer>> observers = observers_;
    for (const auto& observer : observers) {
        if (observer->removed || observer->name != name) continue;
        // Objects are compared by address, and only when both sides have one; a null on either
        // side lets the notification through.
        if (observer->object && object && observer->object != object) continue;
        observer->handler(object);
    }
}

}  // namespace engine
