#include "engine/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(MenuCallback callback) {
    auto* item = new MenuItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->setCallback(std::move(callback));
    item->autorelease();
    return item;
}

bool MenuItem::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the last other reference to the item (or replace the callback).
    RefPtr<MenuItem> keep(this);
    MenuCallback callback = callback_;
    callback(this);
}

}  // namespace engine
