#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

using NotificationHandler = std::function<void(Ref* object)>;

// Named notifications on the main thread. Observers are (target, name) pairs and are called in
// order of registration. An observer registered with an object hears only posts of that
// object (or posts without one). During a post, observers added are not called in that post
// and observers removed are not called after their removal. Targets are not retained: an
// observer must remove itself before it goes away.
class NotificationCenter {
public:
    static NotificationCenter* getInstance();
    // Drops every observer (tests start clean).
    static void reset();

    // A second registration of the same target and name is ignored.
    void addObserver(const void* target, NotificationHandler handler, const std::string& name,
                     Ref* object = nullptr);
    template <class T>
    void addObserver(T* target, void (T::*selector)(Ref*), const std::string& name, Ref* object = nullptr) {
        addObserver(static_cast<const void*>(target), [target, selector](Ref* o) { (target->*selector)(o); },
                    name, object);
    }
    void removeObserver(const void* target, const std::string& name);
    // Returns how many observers were removed.
    int removeAllObservers(const void* target);
    bool hasObserver(const void* target, const std::string& name) const;
    std::size_t observerCount(const std::string& name) const;

    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        const void* target;
        NotificationHandler handler;
        std::string name;
        Ref* object;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
