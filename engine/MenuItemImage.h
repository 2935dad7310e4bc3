#pragma once

#include <string>

#include "engine/MenuItemSprite.h"

namespace engine {

// A sprite menu item made from image files.
class MenuItemImage : public MenuItemSprite {
public:
    // Null when the normal image is missing; a missing selected or disabled image is left out.
    // An empty name means no image.
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 MenuCallback callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, MenuCallback callback) {
        return create(normal, selected, "", std::move(callback));
    }

private:
    MenuItemImage() = default;
};

}  // namespace engine
