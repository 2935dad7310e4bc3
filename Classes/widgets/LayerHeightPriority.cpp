/*
 * Builds menus whose touch priority follows nPriority at the moment init runs, so a popup has to
 * set its height before it makes its menus and its shield.
 */
#include "widgets/LayerHeightPriority.h"

#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

#include <new>

LayerHeightPriority* LayerHeightPriority::create() {
    auto* menu = new (std::nothrow) LayerHeightPriority();
    if (menu != nullptr && menu->init()) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool LayerHeightPriority::init() {
    if (!Menu::init()) return false;
    // Height 17 gives -145 and height 18 gives -146, which is asked first.
    setTouchPriority(-nPriority - 128);
    return true;
}

LayerHeightPriority* LayerHeightPriority::ShieldButton() {
    engine::Sprite* cover = engine::Sprite::create("transparent.png");
    if (cover == nullptr) return nullptr;
    LayerHeightPriority* shield = create();
    if (shield == nullptr) return nullptr;
    shield->setPosition(0, 0);
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(cover, nullptr, nullptr);
    item->setAnchorPoint(engine::Vec2(0, 0));
    item->setPosition(0, 0);
    // Scaled from its lower left corner, the picture spreads up and right from the origin.
    item->setScale(80);
    shield->addChild(item);
    return shield;
}
