#pragma once

#include "engine/MenuItem.h"

namespace engine {
class MenuItemSprite;
}

// The shop's picture buttons: a picture with a centred caption, shown 1.1 times larger while
// pressed, and an optional disabled picture.
namespace ShopButton {

// Null when the picture cannot be loaded. The caption is GBK (empty: none).
engine::MenuItemSprite* create(const char* picture, const char* disabledPicture, const char* caption, float fontSize,
                               engine::MenuCallback callback);
// Shows another picture (normal and pressed) with the caption.
void setPicture(engine::MenuItemSprite* item, const char* picture, const char* caption, float fontSize);

}  // namespace ShopButton
