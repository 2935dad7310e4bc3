#pragma once

#include <functional>
#include <initializer_list>

namespace engine {
class Ref;
}

// A scene that can preload for the loading scene.
class LoadingDelegate {
public:
    using LoadedCallback = std::function<void()>;

    virtual ~LoadingDelegate() = default;
    // Starts loading in the background; writes the number of resources into `count` and calls
    // `loaded` on the main thread once per resource, loaded or not, with `target` retained until then.
    virtual void loadingResource(engine::Ref* target, LoadedCallback loaded, int* count);
    // Releases what was loaded; the default does nothing.
    virtual void reLoadingResource() {}

protected:
    static void loadImages(engine::Ref* target, std::initializer_list<const char*> files, int* count,
                           const LoadedCallback& loaded);
};
