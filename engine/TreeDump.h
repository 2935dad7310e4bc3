#pragma once

#include <string>

namespace engine {

class Node;

// A readable dump of a node and its subtree, one line per node, indented two spaces per level:
// type, tag, z-order, position, content size, visibility, then the node's own description.
// Example: `Sprite tag=3 z=1 pos=(400,240) size=(80,40) visible=1 "text"`.
std::string dumpTree(const Node* root);

// The class name of the node as the dump shows it (without the engine namespace).
std::string nodeTypeName(const Node* node);

}  // namespace engine
