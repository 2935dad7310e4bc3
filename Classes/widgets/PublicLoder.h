#pragma once

#include <string>

namespace engine {
class Node;
}

// Loads a packaged builder file into a ready node tree. Files are read without an owner, so
// nothing in them is bound to callbacks or members: screens look their widgets up by tag and
// attach their own actions.
class PublicLoder {
public:
    // The root node of the file (autoreleased), or null when the file is missing or malformed.
    // The root class names "TestHeaderLayer" and `className` (when given) make plain layers.
    static engine::Node* createNodeFromccbi(const std::string& ccbiFile, const std::string& className);
};
