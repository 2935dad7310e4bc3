#pragma once

#include <string>

#include "engine/MenuItem.h"
#include "engine/NodeLoaderLibrary.h"

namespace engine {

// Gives the owner of a builder file the nodes the file names as members.
class BuilderMemberAssigner {
public:
    virtual ~BuilderMemberAssigner() = default;
    // True when the owner took the node.
    virtual bool onAssignMember(Ref* owner, const std::string& memberName, Node* node) = 0;
};

// Turns the selector names of menu items into callbacks of the owner.
class BuilderSelectorResolver {
public:
    virtual ~BuilderSelectorResolver() = default;
    // An empty callback leaves the item without one.
    virtual MenuCallback onResolveMenuItemSelector(Ref* owner, const std::string& selectorName) = 0;
};

// Reads builder files (the ".ccbi" names keep their names; the content is UTF-8 JSON):
//
//   { "root": {
//       "class": "Layer", "customClass": "chat", "tag": 1, "name": "panel",
//       "position": [400, 240], "anchor": [0.5, 0.5], "size": [800, 480], "scale": 1,
//       "scaleX": 1, "scaleY": 1, "rotation": 0, "zOrder": 0, "visible": true,
//       "color": [255, 255, 255], "opacity": 255, "ignoreAnchor": false, "member": "panel",
//       "children": [
//         { "class": "LayerColor", "color4": [0, 0, 0, 128] },
//         { "class": "Sprite", "image": "bg.png" },                 or "frame" (with "plist")
//         { "class": "Scale9Sprite", "image": "b.png", "capInsets": [10, 10, 20, 20],
//           "preferredSize": [300, 60] },
//         { "class": "LabelTTF", "text": "...", "fontName": "Arial", "fontSize": 20,
//           "dimensions": [300, 0], "hAlign": "left" },
//         { "class": "LabelAtlas", "text": "0", "charMap": "n.png", "itemWidth": 14,
//           "itemHeight": 20, "startChar": 48 },
//         { "class": "Menu", "children": [
//             { "class": "MenuItemImage", "tag": 3, "normal": "a.png", "selected": "b.png",
//               "disabled": "", "selector": "onSend" } ] } ] } }
//
// "customClass" makes the node with the loader registered under that name (it must be a node of
// "class"). With an owner, a resolver turns "selector" names into item callbacks and an assigner
// receives the nodes that name a "member". A missing or malformed file, an unknown class or a
// missing image gives null and a log line.
class BuilderReader {
public:
    explicit BuilderReader(const NodeLoaderLibrary& library, BuilderMemberAssigner* assigner = nullptr,
                           BuilderSelectorResolver* resolver = nullptr);

    // The root node of the file (autoreleased), or null.
    Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner = nullptr);
    Node* readNodeGraphFromText(const std::string& text, const std::string& sourceName, Ref* owner = nullptr);

private:
    const NodeLoaderLibrary& library_;
    BuilderMemberAssigner* assigner_;
    BuilderSelectorResolver* resolver_;
};

}  // namespace engine
