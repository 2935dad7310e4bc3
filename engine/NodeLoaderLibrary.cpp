/*
 * Maps class names to functions that make nodes, starting from a set for the engine's own classes
 * that callers can extend, replace or cut down.
 */
#include "engine/NodeLoaderLibrary.h"

#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace engine {

NodeLoaderLibrary NodeLoaderLibrary::withDefaultLoaders() {
    NodeLoaderLibrary library;
    library.registerNodeLoader("Node", [] { return Node::create(); });
    library.registerNodeLoader("Layer", [] { return static_cast<Node*>(Layer::create()); });
    library.registerNodeLoader("LayerColor", [] { return static_cast<Node*>(LayerColor::create()); });
    library.registerNodeLoader("Sprite", [] { return static_cast<Node*>(Sprite::create()); });
    library.registerNodeLoader("LabelTTF", [] { return static_cast<Node*>(LabelTTF::create()); });
    library.registerNodeLoader("Menu", [] { return static_cast<Node*>(Menu::create()); });
    return library;
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, Loader loader) {
    // An empty loader is ignored and an earlier one for the name stays, so createNode never calls
    // an empty function.
    if (loader) loaders_[className] = std::move(loader);
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) { loaders_.erase(className); }

Node* NodeLoaderLibrary::createNode(const std::string& className) const {
    auto it = loaders_.find(className);
    // The loader runs on each call, and a loader may itself return null, so callers check the
    // result in both cases.
    return it == loaders_.end() ? nullptr : it->second();
}

}  // namespace engine
