#include "lobby/LobbyWidgets.h"

#include "core/Util.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "widgets/Global.h"

#include <cstdio>

namespace LobbyWidgets {

engine::LabelTTF* label(std::string_view gbk, float fontSize, const char* font) {
    return engine::LabelTTF::create(Util::a2u(gbk), font, fontSize);
}

engine::MenuItemSprite* textButton(const char* picture, std::string_view gbk, float fontSize,
                                   engine::MenuCallback callback) {
    engine::MenuItemSprite* item = Global::create(picture, std::move(callback), kMenuItemGrow);
    if (item == nullptr) return nullptr;
    engine::LabelTTF* caption = label(gbk, fontSize);
    const engine::Size size = item->getContentSize();
    caption->setPosition(size.width / 2, size.height / 2);
    item->addChild(caption);
    return item;
}

engine::Menu* addItemMenu(engine::Node* parent, engine::MenuItem* item, engine::Vec2 position, int priority) {
    engine::Menu* menu = engine::Menu::create();
    if (item != nullptr) {
        menu->addChild(item);
        item->setPosition(engine::Vec2(0, 0));
    }
    menu->setPosition(position);
    menu->setTouchPriority(priority);
    parent->addChild(menu);
    return menu;
}

std::string format(const char* gbkFormat, int a) {
    char text[256];
    std::snprintf(text, sizeof text, gbkFormat, a);
    return text;
}

std::string format(const char* gbkFormat, int a, int b) {
    char text[256];
    std::snprintf(text, sizeof text, gbkFormat, a, b);
    return text;
}

}  // namespace LobbyWidgets
