/*
 * Queues images for background loading and passes each completion on to the caller's callback.
 */
#include "table/LoadingDelegate.h"

#include "engine/TextureCache.h"

void LoadingDelegate::loadingResource(engine::Ref* target, LoadedCallback loaded, int* count) {
    loadImages(target, {"transparent.png"}, count, loaded);
}

void LoadingDelegate::loadImages(engine::Ref* target, std::initializer_list<const char*> files, int* count,
                                 const LoadedCallback& loaded) {
    *count = static_cast<int>(files.size());
    // The callbacks are compared with the count, so it is written before the first request.
    for (const char* file : files) {
        engine::TextureCache::getInstance()->addImageAsync(file, [loaded](engine::Texture2D*) { loaded(); }, target);
    }
}
