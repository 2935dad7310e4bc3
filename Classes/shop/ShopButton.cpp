/*
 * Builds menu items out of one captioned sprite per button state. Each state needs its own sprite,
 * because a node can have only one parent.
 */
#include "shop/ShopButton.h"

#include "core/Util.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace ShopButton {

namespace {

constexpr float kPressedScale = 1.1f;
constexpr int kCaptionTag = 1;

// The caption is a child of the picture and scales with it: size 20 looks like 22 when pressed.
// Its position uses the unscaled content size, as children live in the sprite's own coordinates.
engine::Sprite* face(const char* picture, const char* caption, float fontSize, float scale) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite == nullptr) return nullptr;
    sprite->setScale(scale);
    if (caption && *caption) {
        const engine::Size size = sprite->getContentSize();
        if (engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(caption), "Arial", fontSize)) {
            label->setPosition(size.width / 2, size.height / 2);
            sprite->addChild(label, 1, kCaptionTag);
        }
    }
    return sprite;
}

}  // namespace

engine::MenuItemSprite* create(const char* picture, const char* disabledPicture, const char* caption, float fontSize,
                               engine::MenuCallback callback) {
    engine::Sprite* normal = face(picture, caption, fontSize, 1);
    if (normal == nullptr) return nullptr;
    engine::Sprite* pressed = face(picture, caption, fontSize, kPressedScale);
    // A missing disabled picture just leaves that state null; only the normal one is required.
    engine::Sprite* disabled = disabledPicture ? face(disabledPicture, caption, fontSize, 1) : nullptr;
    return engine::MenuItemSprite::create(normal, pressed, disabled, std::move(callback));
}

void setPicture(engine::MenuItemSprite* item, const char* picture, const char* caption, float fontSize) {
    if (item == nullptr) return;
    // Each state is replaced only if its picture loads, otherwise the former image stays. The
    // disabled image is not touched.
    if (engine::Sprite* shown = face(picture, caption, fontSize, 1)) item->setNormalImage(shown);
    if (engine::Sprite* pressed = face(picture, caption, fontSize, kPressedScale)) item->setSelectedImage(pressed);
}

}  // namespace ShopButton
