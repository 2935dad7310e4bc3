/*
 * Turns layout JSON into a widget tree. The file entry point reads the text and passes it to the
 * text one, which parses it and hands the widgetTree value to build. build makes one widget by its
 * type, applies the fields the types share, then calls itself for the children. A failure in a
 * nested widget returns null through the levels above it, so the caller gets the complete tree or
 * nothing.
 */
#include "engine/WidgetLayoutReader.h"

#include "engine/FileUtils.h"
#include "engine/JsonFields.h"
#include "engine/Log.h"
#include "engine/WidgetButton.h"
#include "engine/WidgetImageView.h"
#include "engine/WidgetLabel.h"
#include "engine/WidgetPanel.h"

namespace engine {

namespace {

using nlohmann::json;
using namespace json_fields;

// Accepts just three integers and clamps them: [300, -5, 128] becomes 255, 0, 128. A list holding
// 1.0 is refused, since the parser stores that as a float, and on refusal out keeps its value.
bool colour(const json& node, const char* key, Color3B& out) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_array() || it->size() != 3) return false;
    std::uint8_t parts[3];
    for (int i = 0; i < 3; ++i) {
        if (!(*it)[i].is_number_integer()) return false;
        parts[i] = static_cast<std::uint8_t>(std::clamp((*it)[i].get<int>(), 0, 255));
    }
    out = Color3B(parts[0], parts[1], parts[2]);
    return true;
}

Widget* build(const json& node, const std::string& source, int depth) {
    // The root has depth 0, so 65 nested levels are accepted; the limit bounds this function's
    // recursion.
    if (!node.is_object() || depth > 64) {
        log("widget layout %s: a widget is not an object", source.c_str());
        return nullptr;
    }
    const std::string type = text(node, "type");
    Widget* widget = nullptr;
    if (type == "Panel") {
        WidgetPanel* panel = WidgetPanel::create();
        const std::string image = text(node, "backgroundImage");
        // Leaving the image out is fine, but a named image that cannot be loaded fails the whole
        // layout.
        if (!image.empty() && !panel->setBackgroundImage(image)) return nullptr;
        widget = panel;
    } else if (type == "Button") {
        WidgetButton* button = WidgetButton::create();
        if (!button->loadTextures(text(node, "normal"), text(node, "pressed"), text(node, "disabled"))) {
            log("widget layout %s: button %s has no image", source.c_str(), text(node, "name").c_str());
            return nullptr;
        }
        button->setTitleFontName(node.contains("titleFontName") ? text(node, "titleFontName") : "Arial");
        button->setTitleFontSize(number(node, "titleFontSize", 14));
        button->setTitleText(text(node, "titleText"));
        Color3B titleColor;
        if (colour(node, "titleColor", titleColor)) button->setTitleColor(titleColor);
        widget = button;
    } else if (type == "ImageView") {
        WidgetImageView* view = WidgetImageView::create();
        const std::string image = text(node, "image");
        if (!image.empty() && !view->loadTexture(image)) return nullptr;
        widget = view;
    } else if (type == "Label" || type == "TextArea") {
        WidgetLabel* label = WidgetLabel::create();
        // The font name goes first because setting it does not refit the widget, while the size
        // and text calls after it do.
        label->setFontName(node.contains("fontName") ? text(node, "fontName") : "Arial");
        label->setFontSize(number(node, "fontSize", 20));
        float area[2];
        // A TextArea without a usable areaSize gets no area and is set up just like a Label.
        if (type == "TextArea" && numbers(node, "areaSize", 2, area)) label->setTextAreaSize(Size(area[0], area[1]));
        label->setTextHorizontalAlignment(alignment(node, "hAlign"));
        label->setText(text(node, "text"));
        widget = label;
    } else {
        log("widget layout %s: unknown widget type", source.c_str());
        return nullptr;
    }

    widget->setName(text(node, "name"));
    widget->setTag(integer(node, "tag", -1));
    float pair[2];
    // Comes after the image and text calls, since those set the size themselves and would
    // overwrite this one.
    if (numbers(node, "size", 2, pair)) widget->setContentSize(Size(pair[0], pair[1]));
    // Without the key the widget keeps the anchor its type gave it, such as a panel's lower left
    // corner.
    if (numbers(node, "anchor", 2, pair)) widget->setAnchorPoint(Vec2(pair[0], pair[1]));
    if (numbers(node, "position", 2, pair)) widget->setPosition(Vec2(pair[0], pair[1]));
    widget->setVisible(flag(node, "visible", true));
    // The default is the widget's own current state, so a type that starts touch-enabled stays so.
    widget->setTouchEnabled(flag(node, "touchEnabled", widget->isTouchEnabled()));
    widget->setBright(flag(node, "bright", true));
    widget->setZOrder(integer(node, "zOrder", 0));
    Color3B tint;
    if (colour(node, "color", tint)) widget->setColor(tint);
    widget->setOpacity(byte(number(node, "opacity", 255)));

    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) {
            log("widget layout %s: children is not a list", source.c_str());
            return nullptr;
        }
        for (const json& child : *children) {
            Widget* built = build(child, source, depth + 1);
            if (!built) return nullptr;
            widget->addChild(built);
        }
    }
    return widget;
}

}  // namespace

Widget* WidgetLayoutReader::widgetFromJsonFile(const std::string& fileName) {
    std::optional<std::string> content = FileUtils::getInstance()->getStringFromFile(fileName);
    if (!content) {
        log("widget layout %s: cannot read the file", fileName.c_str());
        return nullptr;
    }
    return widgetFromJsonText(*content, fileName);
}

Widget* WidgetLayoutReader::widgetFromJsonText(const std::string& content, const std::string& sourceName) {
    // With false as the third argument the parser reports bad JSON through a discarded value
    // instead of throwing.
    const json document = json::parse(content, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("widgetTree")) {
        log("widget layout %s: not a widget layout", sourceName.c_str());
        return nullptr;
    }
    return build(document.at("widgetTree"), sourceName, 0);
}

}  // namespace engine
