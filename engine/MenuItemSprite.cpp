/*
 * Manages up to three child images of which one is shown. Each change of image or state ends in
 * updateShownImage, which asks getShownImage for the choice and sets visibility to match.
 */
#include "engine/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normal, selected, disabled, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    if (!normal || !MenuItem::init()) return false;
    setCallback(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Setting the same node again would otherwise remove it, possibly dropping its last reference,
    // before adding it back.
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        addChild(image);
        image->setAnchorPoint(Vec2());
        image->setPosition(Vec2());
    }
    updateShownImage();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Clearing the normal image leaves the item's previous size in place.
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

Node* MenuItemSprite::getShownImage() const {
    // Disabled outranks selected: a pressed item that is disabled shows the disabled image, or the
    // normal one if there is none.
    if (!isEnabled() && disabled_) return disabled_;
    if (isEnabled() && isSelected() && selected_) return selected_;
    return normal_;
}

void MenuItemSprite::updateShownImage() {
    Node* shown = getShownImage();
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    // The base call changes the state that getShownImage reads, so it must come before the update.
    MenuItem::selected();
    updateShownImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateShownImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateShownImage();
}

}  // namespace engine
