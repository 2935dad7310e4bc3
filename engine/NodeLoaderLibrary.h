#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Node.h"

namespace engine {

// Makes nodes by class name for the builder-file reader. The default loaders make empty nodes of
// the engine's classes "Node", "Layer", "LayerColor", "Sprite", "LabelTTF" and "Menu" (the reader
// then applies the file's properties). A screen registers its own class names with a loader that
// makes a node of the class (or of one of those engine classes).
class NodeLoaderLibrary {
public:
    using Loader = std::function<Node*()>;

    // With the default loaders.
    static NodeLoaderLibrary withDefaultLoaders();

    // A name registered again gets the new loader.
    void registerNodeLoader(const std::string& className, Loader loader);
    void unregisterNodeLoader(const std::string& className);
    bool hasLoader(const std::string& className) const { return loaders_.count(className) != 0; }
    // A new node of the class (autoreleased), or null for an unknown name.
    Node* createNode(const std::string& className) const;

private:
    std::map<std::string, Loader> loaders_;
};

}  // namespace engine
