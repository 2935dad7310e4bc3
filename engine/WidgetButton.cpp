#include "engine/WidgetButton.h"

#include "engine/TextureCache.h"

namespace engine {

WidgetButton* WidgetButton::create() {
    auto* button = new WidgetButton();
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool WidgetButton::init() {
    title_ = LabelTTF::create("", "Arial", 14);
    if (!title_ || !Widget::init()) return false;
    setTouchEnabled(true);
    addChild(title_, 1);
    return true;
}

bool WidgetButton::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Texture2D* texture = TextureCache::getInstance()->addImage(normal);
    if (!texture) return false;
    normal_ = normal;
    pressed_ = pressed.empty() || !TextureCache::getInstance()->addImage(pressed) ? normal : pressed;
    disabled_ = disabled.empty() || !TextureCache::getInstance()->addImage(disabled) ? normal : disabled;
    setContentSize(texture->getContentSize());
    return true;
}

const std::string& WidgetButton::getShownImage() const {
    if (!isBright()) return disabled_;
    return isPressed() ? pressed_ : normal_;
}

void WidgetButton::setTitleText(const std::string& text) { title_->setString(text); }

void WidgetButton::setTitleFontSize(float size) { title_->setFontSize(size); }

void WidgetButton::setContentSize(Size size) {
    Widget::setContentSize(size);
    if (title_) title_->setPosition(Vec2(size.width / 2, size.height / 2));
}

std::string WidgetButton::describe() const {
    return title_->getString().empty() ? getShownImage() : title_->getString();
}

}  // namespace engine
