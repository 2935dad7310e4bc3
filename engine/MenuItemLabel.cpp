/*
 * Wraps a label node as a menu item, keeping the item's size equal to the label's and swapping the
 * label's colour when the enabled state changes.
 */
#include "engine/MenuItemLabel.h"

#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, MenuCallback callback) {
    if (!label) return nullptr;
    auto* item = new MenuItemLabel();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->setCallback(std::move(callback));
    item->label_ = label;
    item->addChild(label);
    // Anchor and position at zero make the label fill the item's rectangle exactly.
    label->setAnchorPoint(Vec2());
    label->setPosition(Vec2());
    item->setContentSize(label->getContentSize());
    item->autorelease();
    return item;
}

void MenuItemLabel::setString(const std::string& text) {
    if (auto* ttf = dynamic_cast<LabelTTF*>(label_))
        ttf->setString(text);
    else if (auto* atlas = dynamic_cast<LabelAtlas*>(label_))
        atlas->setString(text);
    setContentSize(label_->getContentSize());
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Without this, disabling twice would save the disabled colour as the one to restore.
    if (enabled == isEnabled()) return;
    if (!enabled) {
        colorBeforeDisabled_ = label_->getColor();
        label_->setColor(disabledColor_);
    } else {
        label_->setColor(colorBeforeDisabled_);
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
