/*
 * Loads widget layouts and builder node graphs from files and inline JSON, and checks the trees
 * that come out. Good input must give nodes with the stated names, tags, sizes and positions;
 * input that cannot be built must give null for the whole tree, while bad values in optional
 * fields fall back to defaults. Further tests put the loaded trees on a running scene and tap
 * them, which ties the readers to touch handling, release callbacks and the owner's selectors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/BuilderReader.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/WidgetButton.h"
#include "engine/WidgetLabel.h"
#include "engine/WidgetLayer.h"
#include "engine/WidgetLayoutReader.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::Widget;
using engine::WidgetLayoutReader;

using LayoutReaderTest = enginetest::WidgetTest;

TEST_F(LayoutReaderTest, WidgetLayoutGivesNamedWidgetsWithTheirProperties) {
    Widget* root = WidgetLayoutReader::widgetFromJsonFile("charge.Json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "background");
    EXPECT_EQ(root->getContentSize(), Size(800, 480));
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));

    auto* back = dynamic_cast<engine::WidgetButton*>(Widget::seekWidgetByName(root, "backbut"));
    // The cast gives null both for a missing widget and for one of another class, so this check
    // covers both.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getTitleText(), "返回");
    EXPECT_EQ(back->getTitleColor(), engine::Color3B::BLACK);
    EXPECT_EQ(back->getContentSize(), Size(120, 40));
    EXPECT_EQ(back->getPosition(), Vec2(60, 440));
    EXPECT_TRUE(back->isTouchEnabled());

    Widget* channel = Widget::seekWidgetByTag(root, 600);
    ASSERT_NE(channel, nullptr);
    // The channel button is neither bright nor touchable, but still shows its normal image. The
    // touch test below relies on it staying silent.
    EXPECT_FALSE(channel->isBright());
    EXPECT_FALSE(channel->isTouchEnabled());
    EXPECT_EQ(static_cast<engine::WidgetButton*>(channel)->getShownImage(), "button.png");

    EXPECT_EQ(Widget::seekWidgetByName(root, "headimg")->getContentSize(), Size(50, 50));
    auto* amount = static_cast<engine::WidgetLabel*>(Widget::seekWidgetByName(root, "ybfont"));
    EXPECT_EQ(amount->getStringValue(), "12");
    // Two ASCII characters at font size 20, each 10 wide, on one line of 25.
    EXPECT_EQ(amount->getContentSize(), Size(20, 25));
    auto* tip = static_cast<engine::WidgetLabel*>(Widget::seekWidgetByName(root, "tip"));
    EXPECT_EQ(tip->getLabel()->getLines().size(), 2u);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(Widget::seekWidgetByName(root, "nothing"), nullptr);
}

TEST_F(LayoutReaderTest, BadWidgetLayoutsGiveNull) {
    engine::LogCapture capture;
    EXPECT_EQ(WidgetLayoutReader::widgetFromJsonFile("missing.Json"), nullptr);
    // In order: no JSON at all, a root that is no object, an unknown widget type, an image not in
    // the manifest, children that are no array, and a bad image one level down. The last one shows
    // that a failing child fails the whole layout instead of being left out.
    const char* bad[] = {
        "not json",
        "[1, 2]",
        R"({"widgetTree": {"type": "Slider"}})",
        R"({"widgetTree": {"type": "Button", "normal": "not-listed.png"}})",
        R"({"widgetTree": {"type": "Panel", "children": {"type": "Panel"}}})",
        R"({"widgetTree": {"type": "Panel", "children": [{"type": "ImageView", "image": "nope.png"}]}})",
    };
    for (const char* text : bad) EXPECT_EQ(WidgetLayoutReader::widgetFromJsonText(text, "t"), nullptr) << text;
    // Wrong value types fall back to the defaults.
    Widget* lenient = WidgetLayoutReader::widgetFromJsonText(
        R"({"widgetTree": {"type": "Label", "tag": "x", "position": [1], "fontSize": "big", "color": [1, 2]}})", "t");
    ASSERT_NE(lenient, nullptr);
    // The tag "x" is no number, so the widget keeps -1, the value for no tag.
    EXPECT_EQ(lenient->getTag(), -1);
    EXPECT_TRUE(capture.contains("missing.Json"));
}

// Integer fields out of the range of int (or of any float) give their defaults.
TEST_F(LayoutReaderTest, IntegerFieldsOutOfRangeGiveTheirDefaults) {
    // The values lie just past the limits of int (2147483647 and -2147483648), far past them, or
    // past the largest float (about 3.4e38), where a plain conversion to int would be undefined.
    // They are written both as integers and as floating numbers because JSON allows both forms.
    const char* widgetLayouts[] = {
        R"({"widgetTree": {"type": "Panel", "tag": 3000000000, "zOrder": 1e39}})",
        R"({"widgetTree": {"type": "Panel", "tag": -2147483649, "zOrder": -1e10}})",
        R"({"widgetTree": {"type": "Panel", "tag": 18446744073709551615, "zOrder": 2147483648.0}})",
    };
    for (const char* text : widgetLayouts) {
        Widget* widget = WidgetLayoutReader::widgetFromJsonText(text, "t");
        ASSERT_NE(widget, nullptr) << text;
        EXPECT_EQ(widget->getTag(), -1) << text;
        EXPECT_EQ(widget->getZOrder(), 0) << text;
    }
    // Both limits are still accepted. 2147483647.5 is above the largest int but is cut to
    // 2147483647, so a range check must allow for the fraction.
    Widget* edges = WidgetLayoutReader::widgetFromJsonText(
        R"({"widgetTree": {"type": "Panel", "tag": -2147483648, "zOrder": 2147483647.5}})", "t");
    ASSERT_NE(edges, nullptr);
    // 2147483648 does not fit int, so the smallest int is written as a difference.
    EXPECT_EQ(edges->getTag(), -2147483647 - 1);
    EXPECT_EQ(edges->getZOrder(), 2147483647);

    engine::NodeLoaderLibrary library = engine::NodeLoaderLibrary::withDefaultLoaders();
    engine::Node* root = engine::BuilderReader(library).readNodeGraphFromText(
        R"({"root": {"class": "Node", "tag": 1e10, "children": [
              {"class": "LabelAtlas", "tag": 2, "zOrder": 1e39, "text": "12", "charMap": "digits.png",
               "itemWidth": 14, "itemHeight": 20, "startChar": 3000000000},
              {"class": "LabelAtlas", "tag": 3, "text": "1", "charMap": "digits.png",
               "itemWidth": 1e10, "itemHeight": 20}]}})",
        "t");
    EXPECT_EQ(root, nullptr);  // the second atlas has no usable item width
    // The same graph without the second atlas loads, which shows that the bad tag, zOrder and
    // startChar above were not what made it fail.
    root = engine::BuilderReader(library).readNodeGraphFromText(
        R"({"root": {"class": "Node", "tag": 1e10, "children": [
              {"class": "LabelAtlas", "tag": 2, "zOrder": 1e39, "text": "12", "charMap": "digits.png",
               "itemWidth": 14, "itemHeight": 20, "startChar": 3000000000}]}})",
        "t");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), -1);
    auto* atlas = dynamic_cast<engine::LabelAtlas*>(root->getChildByTag(2));
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getZOrder(), 0);
    // With '0' as the default start character, the text "12" still finds its cells in the digit
    // map.
    EXPECT_EQ(atlas->getStartChar(), '0');
}

TEST_F(LayoutReaderTest, WidgetLayerPassesTouchesToTheTopmostEnabledWidget) {
    engine::Scene* scene = runScene();
    engine::WidgetLayer* layer = engine::WidgetLayer::create();
    scene->addChild(layer);
    layer->addWidget(WidgetLayoutReader::widgetFromJsonFile("charge.Json"));
    std::vector<std::string> released;
    // Holds released by reference, so the widgets must not fire it after this test ends.
    auto record = [&](engine::Ref* sender) { released.push_back(static_cast<Widget*>(sender)->getName()); };
    layer->getWidgetByName("backbut")->addReleaseEvent(record);
    layer->getWidgetByName("huafeibut")->addReleaseEvent(record);

    tapAt(60, 440);   // the back button
    tapAt(400, 240);  // the disabled channel button
    EXPECT_EQ(released, (std::vector<std::string>{"backbut"}));

    Widget* back = layer->getWidgetByTag(2);
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    // The dispatcher takes view coordinates with y running down, while tapAt takes design
    // coordinates: 480 - 440 = 40.
    touches->touchBegan(1, 60, 40);  // view y 40 = design y 440
    EXPECT_TRUE(back->isPressed());
    EXPECT_EQ(static_cast<engine::WidgetButton*>(back)->getShownImage(), "button_pressed.png");
    // Leaving the button ends its pressed state, so the later release triggers no callback.
    touches->touchMoved(1, 300, 300);
    EXPECT_FALSE(back->isPressed());
    touches->touchEnded(1, 300, 300);  // released off the button
    EXPECT_EQ(released.size(), 1u);

    // This callback is added beside the recording one: the tap below both adds a name, making two,
    // and empties the layer. The widget's release handling must therefore survive losing its
    // parent halfway through.
    back->addReleaseEvent([&](engine::Ref*) { layer->clear(); });  // a callback may empty the layer
    tapAt(60, 440);
    EXPECT_EQ(released.size(), 2u);
    EXPECT_EQ(layer->getWidgetByName("backbut"), nullptr);
}

// Plays all three owner roles for BuilderReader. It notes the member names it is offered without
// keeping the nodes, and gives an action for "onSend" alone. That action holds a plain this
// pointer, so the owner must be alive whenever the item is tapped.
struct ChatOwner : engine::Ref, engine::BuilderMemberAssigner, engine::BuilderSelectorResolver {
    std::vector<std::string> members;
    int sends = 0;
    bool onAssignMember(engine::Ref*, const std::string& name, engine::Node*) override {
        members.push_back(name);
        return true;
    }
    engine::MenuCallback onResolveMenuItemSelector(engine::Ref*, const std::string& name) override {
        if (name == "onSend") return [this](engine::Ref*) { ++sends; };
        return nullptr;
    }
};

TEST_F(LayoutReaderTest, BuilderFileGivesTheNodeTreeWithTagsAndRegisteredClasses) {
    engine::NodeLoaderLibrary library = engine::NodeLoaderLibrary::withDefaultLoaders();
    engine::LogCapture capture;
    // Read before "chat" is registered: an unknown class makes the load fail with a log line
    // naming it. The same file loads once the library has a loader.
    EXPECT_EQ(engine::BuilderReader(library).readNodeGraphFromFile("ccb/chat.ccbi"), nullptr);  // "chat" unknown
    EXPECT_TRUE(capture.contains("has no loader for chat"));

    library.registerNodeLoader("chat", [] { return static_cast<engine::Node*>(engine::Layer::create()); });
    engine::Node* root = engine::BuilderReader(library).readNodeGraphFromFile("ccb/chat.ccbi");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 100);
    EXPECT_EQ(root->getChildByTag(1)->getOpacity(), 128);
    EXPECT_EQ(root->getChildByTag(1)->getContentSize(), Size(800, 225));
    EXPECT_EQ(root->getChildByTag(2)->getContentSize(), Size(200, 100));
    EXPECT_EQ(root->getChildByTag(2)->getPosition(), Vec2(400, 112));
    EXPECT_EQ(root->getChildByTag(3)->describe(), "coin1.png");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(root->getChildByTag(4))->getString(), "聊天");
    auto* panel = static_cast<engine::Scale9Sprite*>(root->getChildByTag(5));
    EXPECT_EQ(panel->getContentSize(), Size(500, 60));
    EXPECT_EQ(panel->getCapInsets(), engine::Rect(30, 30, 240, 140));
    auto* menu = dynamic_cast<engine::Menu*>(root->getChildByTag(6));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getChildByTag(7), nullptr);
    EXPECT_EQ(menu->getChildByTag(7)->getPosition(), Vec2(700, 40));

    // Without an owner the item has no action; with one the resolver and assigner are asked.
    engine::Scene* scene = runScene();
    scene->addChild(root);
    // Nothing to compare here: the tap must simply do no harm when the item has no action.
    tapAt(700, 40);
    auto* owner = new ChatOwner();
    // The same object serves as assigner, as resolver and as the owner handed to both.
    engine::Node* owned = engine::BuilderReader(library, owner, owner).readNodeGraphFromFile("ccb/chat.ccbi", owner);
    ASSERT_NE(owned, nullptr);
    // Both trees have an item at (700, 40), so the first must leave before the second is tapped.
    root->removeFromParent();
    scene->addChild(owned);
    tapAt(700, 40);
    EXPECT_EQ(owner->sends, 1);
    EXPECT_EQ(owner->members, (std::vector<std::string>{"sendButton"}));
    // Made with new, so the test gives up its own reference, after the last tap that needs the
    // owner.
    owner->release();
}

TEST_F(LayoutReaderTest, BadBuilderFilesGiveNull) {
    engine::NodeLoaderLibrary library = engine::NodeLoaderLibrary::withDefaultLoaders();
    engine::BuilderReader reader(library);
    engine::LogCapture capture;
    EXPECT_EQ(reader.readNodeGraphFromFile("ccb/missing.ccbi"), nullptr);
    EXPECT_EQ(reader.readNodeGraphFromFile("ccb/broken.ccbi"), nullptr);
    EXPECT_TRUE(capture.contains("not-listed.png"));
    // In order: cut-off JSON, a sprite where a menu allows only items, a custom class that does
    // not fit the base class, and children that are no array. The one reader is used for all of
    // them, so a failed read must not disturb the next.
    const char* bad[] = {
        "{",
        R"({"root": {"class": "Menu", "children": [{"class": "Sprite", "image": "icon.png"}]}})",
        R"({"root": {"class": "Sprite", "customClass": "Layer"}})",  // a layer is no sprite
        R"({"root": {"class": "Node", "children": "none"}})",
    };
    for (const char* text : bad) EXPECT_EQ(reader.readNodeGraphFromText(text, "t"), nullptr) << text;
}

}  // namespace
