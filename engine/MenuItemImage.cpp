/*
 * Turns image names into sprites and hands them to the sprite item's initialiser, whose failure
 * without a normal image makes create return null.
 */
#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, MenuCallback callback) {
    auto spriteOf = [](const std::string& name) -> Node* { return name.empty() ? nullptr : Sprite::create(name); };
    auto* item = new MenuItemImage();
    if (!item->initWithNormalSprite(spriteOf(normal), spriteOf(selected), spriteOf(disabled), std::move(callback))) {
        // The item was never autoreleased, so it is deleted here.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

}  // namespace engine
