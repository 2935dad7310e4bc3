// Builder files: any text gives a node tree or null, never undefined behaviour; an owner's
// resolver and assigner see only what the file names.

#include <string>

#include "FuzzEnvironment.h"
#include "engine/FileUtils.h"
#include "engine/BuilderReader.h"
#include "engine/Layer.h"
#include "engine/Ref.h"

namespace {

// One object plays the three roles the reader is given: owner, member assigner and selector
// resolver. It accepts each member and answers each selector with a callback that does nothing, so
// no name in the input is turned down here.
class Owner : public engine::Ref, public engine::BuilderMemberAssigner, public engine::BuilderSelectorResolver {
public:
    bool onAssignMember(engine::Ref*, const std::string&, engine::Node*) override { return true; }
    engine::MenuCallback onResolveMenuItemSelector(engine::Ref*, const std::string&) override {
        return [](engine::Ref*) {};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The static's initialiser runs once per process, and the comma operator sets up the
    // environment before the resource root.
    static const bool ready = (fuzzsupport::FuzzEnvironment::get(),
                               engine::FileUtils::getInstance()->setResourceRoot(PDK_FIXTURE_DIR), true);
    (void)ready;
    static engine::NodeLoaderLibrary library = [] {
        engine::NodeLoaderLibrary loaders = engine::NodeLoaderLibrary::withDefaultLoaders();
        loaders.registerNodeLoader("chat", [] { return static_cast<engine::Node*>(engine::Layer::create()); });
        return loaders;
    }();
    static Owner owner;
    engine::BuilderReader(library, &owner, &owner)
        .readNodeGraphFromText(std::string(reinterpret_cast<const char*>(bytes), size), "fuzz", &owner);
    // Releases the autoreleased nodes of this input now, so that they do not pile up from one run
    // to the next.
    engine::AutoreleasePool::getInstance().drain();
    fuzzsupport::FuzzEnvironment::get().endInput();
    return 0;
}
