/*
 * Wraps one text node in a widget and keeps the widget's size equal to that node's, refitting
 * after changes of text, font size or area.
 */
#include "engine/WidgetLabel.h"

namespace engine {

WidgetLabel* WidgetLabel::create() {
    auto* label = new WidgetLabel();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool WidgetLabel::init() {
    // The setters and describe() use label_ unchecked, so init must succeed before they are
    // called.
    label_ = LabelTTF::create("", "Arial", 20);
    if (!label_ || !Widget::init()) return false;
    addChild(label_);
    fitLabel();
    return true;
}

void WidgetLabel::setText(const std::string& text) {
    label_->setString(text);
    fitLabel();
}

void WidgetLabel::setFontSize(float size) {
    label_->setFontSize(size);
    fitLabel();
}

void WidgetLabel::setTextAreaSize(Size size) {
    label_->setDimensions(size);
    fitLabel();
}

void WidgetLabel::setColor(Color3B color) {
    Widget::setColor(color);
    label_->setColor(color);
}

// Text measuring 80 by 24 gives the widget that size and puts the label at (40, 12), its middle.
void WidgetLabel::fitLabel() {
    const Size size = label_->getContentSize();
    setContentSize(size);
    label_->setPosition(Vec2(size.width / 2, size.height / 2));
}

}  // namespace engine
