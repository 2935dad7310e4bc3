#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {
class LabelTTF;
}  // namespace engine

// Searches of a node tree. A node "shows" its own description: a label's UTF-8 text, a sprite's
// image name. Every search takes a null root or parent and finds nothing there.
namespace testsupport {

using NodeMatch = std::function<bool(engine::Node*)>;

// Depth first from `root`, root included: the first node for which `matches` holds.
engine::Node* findNode(engine::Node* root, const NodeMatch& matches);
// The first node at or under `root` that shows exactly `text`.
engine::Node* withText(engine::Node* root, const std::string& text);
// The first node at or under `root` whose description contains `fragment`.
engine::Node* containingText(engine::Node* root, const std::string& fragment);
// The first node at or under `root` of type T.
template <class T>
T* findOfType(engine::Node* root) {
    return dynamic_cast<T*>(findNode(root, [](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
}
// Down from `root` through the children with these tags; null when one is missing.
engine::Node* atTagPath(engine::Node* root, const std::vector<int>& tags);

// Among the direct children of `parent`, in order.
engine::Node* findChild(const engine::Node* parent, const NodeMatch& matches);
std::size_t countChildren(const engine::Node* parent, const NodeMatch& matches);
engine::Node* childContainingText(const engine::Node* parent, const std::string& fragment);
// The child label whose text is exactly `text`.
engine::LabelTTF* childLabel(const engine::Node* parent, const std::string& text);
// The text of the first child label; empty when there is none.
std::string firstLabelText(const engine::Node* parent);
template <class T>
T* childOfType(const engine::Node* parent) {
    return dynamic_cast<T*>(findChild(parent, [](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
}
template <class T>
std::vector<T*> childrenOfType(const engine::Node* parent) {
    std::vector<T*> found;
    if (!parent) return found;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

// The label's text; empty when `node` is not a label.
std::string labelText(const engine::Node* node);
// The text of the label child of `parent` with the tag; empty when there is none.
std::string labelText(const engine::Node* parent, int tag);

// The texts of every label under `root` (root excluded), depth first.
std::vector<std::string> labelTextsUnder(const engine::Node* root);
// A label under `root` shows exactly `text`.
bool showsLabel(const engine::Node* root, const std::string& text);

}  // namespace testsupport
