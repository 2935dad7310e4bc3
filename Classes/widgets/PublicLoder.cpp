/*
 * Gives each call its own loader library with the default loaders plus plain-layer loaders for the
 * root names, then has a builder reader turn the file into nodes, so names registered for one
 * screen do not carry over to the next.
 */
#include "widgets/PublicLoder.h"

#include "engine/BuilderReader.h"
#include "engine/Layer.h"
#include "engine/NodeLoaderLibrary.h"

engine::Node* PublicLoder::createNodeFromccbi(const std::string& ccbiFile, const std::string& className) {
    engine::NodeLoaderLibrary library = engine::NodeLoaderLibrary::withDefaultLoaders();
    const auto plainLayer = []() -> engine::Node* { return engine::Layer::create(); };
    library.registerNodeLoader("TestHeaderLayer", plainLayer);
    if (!className.empty()) library.registerNodeLoader(className, plainLayer);
    engine::BuilderReader reader(library);
    return reader.readNodeGraphFromFile(ccbiFile);
}
