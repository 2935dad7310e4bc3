/*
 * Creates container widgets and records a background image's name once the texture cache can
 * supply it.
 */
#include "engine/WidgetPanel.h"

#include "engine/TextureCache.h"

namespace engine {

WidgetPanel* WidgetPanel::create() {
    auto* panel = new WidgetPanel();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool WidgetPanel::init() {
    if (!Widget::init()) return false;
    // Set after the base init so that no default from there replaces the lower left anchor.
    setAnchorPoint(Vec2());
    return true;
}

bool WidgetPanel::setBackgroundImage(const std::string& fileName) {
    if (!TextureCache::getInstance()->addImage(fileName)) return false;
    backgroundImage_ = fileName;
    return true;
}

}  // namespace engine
