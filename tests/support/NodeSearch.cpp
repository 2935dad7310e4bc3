/*
 * Finds nodes and label texts in a scene tree for the tests. Searches of a whole tree pass a
 * predicate to findNode(), those among direct children pass one to findChild(), and the text
 * helpers turn a missing node or a node of another type into an empty string. The nodes returned
 * are the tree's own, so a pointer is good only as long as its node lives.
 */
#include "support/NodeSearch.h"

#include <algorithm>

#include "engine/LabelTTF.h"

namespace testsupport {

// Pre-order: a node is tested before its children, and a child's whole subtree before the next
// sibling. A deep match under the first child therefore wins over the second child itself.
engine::Node* findNode(engine::Node* root, const NodeMatch& matches) {
    if (!root) return nullptr;
    if (matches(root)) return root;
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findNode(child, matches)) return found;
    }
    return nullptr;
}

engine::Node* withText(engine::Node* root, const std::string& text) {
    return findNode(root, [&](engine::Node* node) { return node->describe() == text; });
}

engine::Node* containingText(engine::Node* root, const std::string& fragment) {
    return findNode(root, [&](engine::Node* node) { return node->describe().find(fragment) != std::string::npos; });
}

// The test at the top of the loop catches a tag missing midway, and a missing last tag leaves
// `node` null for the return. An empty tag list gives `root` itself.
engine::Node* atTagPath(engine::Node* root, const std::vector<int>& tags) {
    engine::Node* node = root;
    for (int tag : tags) {
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

engine::Node* findChild(const engine::Node* parent, const NodeMatch& matches) {
    if (!parent) return nullptr;
    for (engine::Node* child : parent->getChildren()) {
        if (matches(child)) return child;
    }
    return nullptr;
}

std::size_t countChildren(const engine::Node* parent, const NodeMatch& matches) {
    if (!parent) return 0;
    return static_cast<std::size_t>(std::count_if(parent->getChildren().begin(), parent->getChildren().end(), matches));
}

engine::Node* childContainingText(const engine::Node* parent, const std::string& fragment) {
    return findChild(parent, [&](engine::Node* node) { return node->describe().find(fragment) != std::string::npos; });
}

// The predicate tests the type as well, so a sprite whose description equals `text` is passed
// over. The outer cast only restores the type, and null stays null.
engine::LabelTTF* childLabel(const engine::Node* parent, const std::string& text) {
    return dynamic_cast<engine::LabelTTF*>(findChild(parent, [&](engine::Node* node) {
        auto* label = dynamic_cast<engine::LabelTTF*>(node);
        return label && label->getString() == text;
    }));
}

std::string firstLabelText(const engine::Node* parent) { return labelText(childOfType<engine::LabelTTF>(parent)); }

// A dynamic_cast of null yields null, so a null node gives the empty string too.
std::string labelText(const engine::Node* node) {
    auto* label = dynamic_cast<const engine::LabelTTF*>(node);
    return label ? label->getString() : std::string();
}

std::string labelText(const engine::Node* parent, int tag) { return labelText(parent ? parent->getChildByTag(tag) : nullptr); }

// Each child's own text comes before those of its subtree: a label A holding B, followed by C,
// gives A, B, C.
std::vector<std::string> labelTextsUnder(const engine::Node* root) {
    std::vector<std::string> texts;
    if (!root) return texts;
    for (engine::Node* child : root->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) texts.push_back(label->getString());
        for (std::string& text : labelTextsUnder(child)) texts.push_back(std::move(text));
    }
    return texts;
}

bool showsLabel(const engine::Node* root, const std::string& text) {
    const std::vector<std::string> texts = labelTextsUnder(root);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace testsupport
