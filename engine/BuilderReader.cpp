/*
 * Turns a JSON description into a tree of nodes, depth first. Both entry points end in
 * readNodeGraphFromText, which parses the text and starts Context::build at "root". For each node,
 * build makes the object, applies the properties of its class, then the common ones, then builds
 * and adds the children, and last offers the node to the assigner. The first failure in a subtree
 * returns null through every level above it, so a caller gets the whole tree or nothing.
 */
#include "engine/BuilderReader.h"

#include "engine/FileUtils.h"
#include "engine/JsonFields.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

namespace {

using nlohmann::json;
using namespace json_fields;

// What stays the same during one read, so that the recursion passes only the JSON node and its
// depth. It holds references, and is used only while the reader's library and the caller's source
// name are alive.
struct Context {
    const NodeLoaderLibrary& library;
    BuilderMemberAssigner* assigner;
    BuilderSelectorResolver* resolver;
    Ref* owner;
    const std::string& source;

    void fail(const char* what, const std::string& detail) const {
        log("builder file %s: %s %s", source.c_str(), what, detail.c_str());
    }

    // Three classes are made right here from arguments their create functions take, and
    // "customClass" is not consulted for them. Any other class goes through the loader library.
    Node* makeNode(const json& node) const {
        const std::string className = text(node, "class");
        const std::string custom = text(node, "customClass");
        if (className == "Scale9Sprite") {
            Scale9Sprite* sprite = Scale9Sprite::create(text(node, "image"));
            float insets[4];
            // The insets are x, y, width and height, and are applied only when numbers() accepts
            // all four.
            if (sprite && numbers(node, "capInsets", 4, insets))
                sprite->setCapInsets(Rect(insets[0], insets[1], insets[2], insets[3]));
            float size[2];
            if (sprite && numbers(node, "preferredSize", 2, size)) sprite->setPreferredSize(Size(size[0], size[1]));
            return sprite;
        }
        if (className == "LabelAtlas") {
            // "startChar" is a character code, so the default '0' is the 48 that a file would
            // write.
            return LabelAtlas::create(text(node, "text"), text(node, "charMap"),
                                      integer(node, "itemWidth", 0), integer(node, "itemHeight", 0),
                                      integer(node, "startChar", '0'));
        }
        if (className == "MenuItemImage") {
            MenuCallback callback;
            const std::string selector = text(node, "selector");
            // The resolver is asked only when there is a name, an owner and a resolver. Otherwise
            // the item is created with an empty callback.
            if (!selector.empty() && owner && resolver) callback = resolver->onResolveMenuItemSelector(owner, selector);
            return MenuItemImage::create(text(node, "normal"), text(node, "selected"), text(node, "disabled"),
                                         std::move(callback));
        }
        // A custom name replaces the class only for the loader lookup; applyClassProperties still
        // goes by "class" and checks that the loader made a fitting node.
        const std::string& loaderName = custom.empty() ? className : custom;
        Node* made = library.createNode(loaderName);
        if (!made) fail("has no loader for", loaderName);
        return made;
    }

    // The properties of the node's own class; false when the node is not of that class.
    bool applyClassProperties(const json& node, Node* made) const {
        // A sprite frame that is not found or an image that does not load also gives false.
        // Classes without a branch here pass with true, among them the three that makeNode has
        // already set up.
        const std::string className = text(node, "class");
        if (className == "LayerColor") {
            auto* layer = dynamic_cast<LayerColor*>(made);
            if (!layer) return false;
            float rgba[4];
            if (numbers(node, "color4", 4, rgba)) {
                layer->setColor(Color3B(byte(rgba[0]), byte(rgba[1]), byte(rgba[2])));
                layer->setOpacity(byte(rgba[3]));
            }
        } else if (className == "Sprite") {
            auto* sprite = dynamic_cast<Sprite*>(made);
            if (!sprite) return false;
            const std::string plist = text(node, "plist");
            // The plist must be loaded before the lookup below, which may need a frame from it.
            if (!plist.empty()) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
            const std::string frameName = text(node, "frame");
            // A frame name wins over "image", which is read only when no frame is named.
            if (!frameName.empty()) {
                SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
                if (!frame) return false;
                sprite->setDisplayFrame(frame);
            } else if (!sprite->initWithFile(text(node, "image"))) {
                return false;
            }
        } else if (className == "LabelTTF") {
            auto* label = dynamic_cast<LabelTTF*>(made);
            if (!label) return false;
            // Arial stands in only for a missing key.
            label->setFontName(node.contains("fontName") ? text(node, "fontName") : "Arial");
            label->setFontSize(number(node, "fontSize", 12));
            float dimensions[2];
            if (numbers(node, "dimensions", 2, dimensions)) label->setDimensions(Size(dimensions[0], dimensions[1]));
            label->setHorizontalAlignment(alignment(node, "hAlign"));
            label->setString(text(node, "text"));
        } else if (className == "Layer" || className == "Menu") {
            if (!dynamic_cast<Layer*>(made)) return false;
            // A menu has to pass both casts, as a Layer and as a Menu, which matters when a custom
            // loader made it.
            if (className == "Menu" && !dynamic_cast<Menu*>(made)) return false;
        }
        return true;
    }

    // Runs after applyClassProperties, so a "size", "color" or "opacity" given here is applied on
    // top of what the class branch set. Most keys that are absent leave the node as its class made
    // it.
    void applyNodeProperties(const json& node, Node* made) const {
        float pair[2];
        if (node.contains("tag")) made->setTag(integer(node, "tag", -1));
        if (node.contains("name")) made->setName(text(node, "name"));
        if (node.contains("ignoreAnchor")) {
            auto it = node.find("ignoreAnchor");
            if (it->is_boolean()) made->ignoreAnchorPointForPosition(it->get<bool>());
        }
        if (numbers(node, "size", 2, pair)) made->setContentSize(Size(pair[0], pair[1]));
        if (numbers(node, "anchor", 2, pair)) made->setAnchorPoint(Vec2(pair[0], pair[1]));
        if (numbers(node, "position", 2, pair)) made->setPosition(Vec2(pair[0], pair[1]));
        // The single axes come after the common scale so that they can override it: "scale" 2 with
        // "scaleX" 3 is meant to give 3 across and 2 up.
        if (node.contains("scale")) made->setScale(number(node, "scale", 1));
        if (node.contains("scaleX")) made->setScaleX(number(node, "scaleX", 1));
        if (node.contains("scaleY")) made->setScaleY(number(node, "scaleY", 1));
        // Set even without the key, but then to the node's present rotation, which changes
        // nothing.
        made->setRotation(number(node, "rotation", made->getRotation()));
        if (auto it = node.find("visible"); it != node.end() && it->is_boolean()) made->setVisible(it->get<bool>());
        float rgb[3];
        if (numbers(node, "color", 3, rgb)) made->setColor(Color3B(byte(rgb[0]), byte(rgb[1]), byte(rgb[2])));
        if (node.contains("opacity")) made->setOpacity(byte(number(node, "opacity", 255)));
    }

    Node* build(const json& node, int depth) const {
        // The root has depth 0, so 65 nested levels are accepted. The limit bounds the recursion
        // on a deeply nested file, and exceeding it is reported with the same message as a node of
        // the wrong type.
        if (!node.is_object() || depth > 64) {
            fail("has a node that is not an object", "");
            return nullptr;
        }
        Node* made = makeNode(node);
        if (!made) return nullptr;
        if (!applyClassProperties(node, made)) {
            fail("cannot make a node of class", text(node, "class"));
            return nullptr;
        }
        applyNodeProperties(node, made);
        if (auto children = node.find("children"); children != node.end()) {
            if (!children->is_array()) {
                fail("has children that are not a list under", text(node, "class"));
                return nullptr;
            }
            for (const json& child : *children) {
                // The child comes back complete, with its own subtree attached, before it joins
                // this node.
                Node* built = build(child, depth + 1);
                if (!built) return nullptr;
                // "zOrder" belongs to the link between parent and child, so the parent reads it
                // from the child's JSON. On the root it has no effect.
                const int z = integer(child, "zOrder", 0);
                // Tests the objects and not the class names, so a menu or an item made by a custom
                // loader is judged by its real type.
                if (dynamic_cast<Menu*>(made) && !dynamic_cast<MenuItem*>(built)) {
                    fail("has a menu child that is not an item:", text(child, "class"));
                    return nullptr;
                }
                // Passes on the tag that applyNodeProperties gave the child, so that adding it
                // keeps that tag.
                made->addChild(built, z, built->getTag());
            }
        }
        const std::string member = text(node, "member");
        // Reached after the children are done, so members are assigned from the leaves up and the
        // root comes last. The assigner's answer is not used: a refused node stays in the tree.
        if (!member.empty() && owner && assigner) assigner->onAssignMember(owner, member, made);
        return made;
    }
};

}  // namespace

BuilderReader::BuilderReader(const NodeLoaderLibrary& library, BuilderMemberAssigner* assigner,
                             BuilderSelectorResolver* resolver)
    : library_(library), assigner_(assigner), resolver_(resolver) {}

Node* BuilderReader::readNodeGraphFromFile(const std::string& fileName, Ref* owner) {
    std::optional<std::string> content = FileUtils::getInstance()->getStringFromFile(fileName);
    if (!content) {
        log("builder file %s: cannot read the file", fileName.c_str());
        return nullptr;
    }
    return readNodeGraphFromText(*content, fileName, owner);
}

// sourceName appears only in log lines; nothing is opened by that name.
Node* BuilderReader::readNodeGraphFromText(const std::string& content, const std::string& sourceName, Ref* owner) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches. That test also makes sure that at("root") below cannot throw.
    const json document = json::parse(content, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("root")) {
        log("builder file %s: not a builder file", sourceName.c_str());
        return nullptr;
    }
    Context context{library_, assigner_, resolver_, owner, sourceName};
    return context.build(document.at("root"), 0);
}

}  // namespace engine
