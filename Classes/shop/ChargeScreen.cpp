/*
 * Keeps one widget layout on a layer and decides how the screen takes touches and how it leaves.
 * addType steers both: at 1 the screen is a child layer that offers touches to its widgets and
 * swaps itself for another child, otherwise it leaves by replacing the scene. offerToWidgets notes
 * in widgetTouch whether a widget claimed the touch, and the later move, end and cancel calls are
 * passed on only while that is set.
 */
#include "shop/ChargeScreen.h"

#include "engine/Director.h"
#include "engine/Touch.h"
#include "engine/WidgetLayer.h"
#include "engine/WidgetLayoutReader.h"
#include "shop/ChargeFirst.h"

#include <cmath>

bool ChargeScreen::loadLayout(const std::string& fileName) {
    if (widgets == nullptr) {
        widgets = engine::WidgetLayer::create();
        if (widgets == nullptr) return false;
        addChild(widgets);
    }
    // The old widgets go before the new file is read, so a failed load leaves the layer empty.
    widgets->clear();
    engine::Widget* root = engine::WidgetLayoutReader::widgetFromJsonFile(fileName);
    if (root == nullptr) return false;
    widgets->addWidget(root);
    return true;
}

engine::Widget* ChargeScreen::widget(const std::string& name) const {
    return widgets ? widgets->getWidgetByName(name) : nullptr;
}

void ChargeScreen::followVisibleOrigin(engine::Widget* widget, bool towardsOrigin) {
    if (widget == nullptr) return;
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const float originX = std::trunc(origin.x);
    const float originY = std::trunc(origin.y);
    engine::Vec2 position = widget->getPosition();
    position.x += towardsOrigin ? -originX : originX;
    // With an origin y of 30 the widget drops by 20; at 0 its y stays.
    if (originY != 0) position.y -= originY - 10;
    widget->setPosition(position);
}

bool ChargeScreen::touchInside(const engine::Touch* touch, const engine::Widget* widget, float grow) {
    if (touch == nullptr || widget == nullptr || widget->getParent() == nullptr) return false;
    const engine::Vec2 centre = widget->getParent()->convertToWorldSpace(widget->getPosition());
    const engine::Size size = widget->getContentSize();
    // Half sizes and centre lose their fractions first: a widget 101 wide centred on x 200.7 gives
    // 50 and 200, so x must lie between 150 and 250, both ends excluded.
    const float halfWidth = std::trunc((size.width + grow) / 2);
    const float halfHeight = std::trunc((size.height + grow) / 2);
    const float x = std::trunc(centre.x);
    const float y = std::trunc(centre.y);
    const engine::Vec2 point = touch->getLocation();
    return point.x > x - halfWidth && point.x < x + halfWidth && point.y > y - halfHeight && point.y < y + halfHeight;
}

void ChargeScreen::handOverEmbedded(ChargeScreen* replacement) {
    engine::Node* parent = getParent();
    if (widgets) widgets->clear();
    if (replacement && parent) {
        replacement->setAddType(1);
        parent->addChild(replacement, kEmbeddedZOrder, kEmbeddedTag);
    }
    // A widget's callback may be running: the screen goes with the frame's pool.
    retain();
    autorelease();
    removeFromParent();
}

void ChargeScreen::backToHub() {
    if (addType == 1) {
        handOverEmbedded(ChargeFirst::create());
        return;
    }
    setTouchEnabled(false);
    engine::Director::getInstance()->replaceScene(ChargeFirst::scene2());
}

bool ChargeScreen::offerToWidgets(engine::Touch* touch, engine::Event* event) {
    widgetTouch = addType == 1 && widgets && widgets->touchBegan(touch, event);
    return widgetTouch;
}

void ChargeScreen::touchMoved(engine::Touch* touch, engine::Event* event) {
    if (widgetTouch && widgets) widgets->touchMoved(touch, event);
}

void ChargeScreen::touchEnded(engine::Touch* touch, engine::Event* event) {
    if (!widgetTouch || widgets == nullptr) return;
    widgetTouch = false;
    // The release callback may hand this screen over and take it off its parent; the reference
    // keeps it alive until this method returns.
    engine::RefPtr<ChargeScreen> keep(this);
    widgets->touchEnded(touch, event);
}

void ChargeScreen::touchCancelled(engine::Touch* touch, engine::Event* event) {
    if (!widgetTouch || widgets == nullptr) return;
    widgetTouch = false;
    widgets->touchCancelled(touch, event);
}
