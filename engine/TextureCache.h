#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

class Image;

// The shared textures, by key. A relative name is a packaged image and is found in the image
// manifest (there is no artwork); an absolute path is a picture file (PNG or JPEG) read and
// decoded from disk. A name that is neither fails as a missing file does: null, and the log line
// "texture: cannot load <name>".
//
// Asynchronous loads return at once; the callback runs on the main thread during a later
// main-loop step (a frame service of the director), with the texture or null for a failed
// load. Its target, when given, is retained until then.
//
// Main thread only.
class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops every texture and every waiting asynchronous load (its callback never runs).
    static void destroyInstance();

    // The cached texture, loaded first when needed; null on failure.
    Texture2D* addImage(const std::string& name);
    void addImageAsync(const std::string& name, std::function<void(Texture2D*)> callback, Ref* target = nullptr);
    template <class T>
    void addImageAsync(const std::string& name, T* target, void (T::*selector)(Ref*)) {
        addImageAsync(name, [target, selector](Texture2D* texture) { (target->*selector)(texture); }, target);
    }
    // A texture of decoded pixels under `key` (replacing one with the same key).
    Texture2D* addImage(const Image* image, const std::string& key);

    Texture2D* textureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t textureCount() const { return textures_.size(); }
    std::size_t pendingAsyncCount() const { return pending_.size(); }

    // Rebuilds every cached texture from its source after the graphics context was lost:
    // packaged images from the manifest, picture files from disk; textures made from pixels
    // keep them. Returns the number of textures rebuilt.
    std::size_t reloadAllTextures();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache() = default;
    ~TextureCache();
    static bool loadInto(Texture2D* texture, const std::string& name);
    void deliverPending();

    struct PendingLoad {
        std::string name;
        std::function<void(Texture2D*)> callback;
        Ref* target = nullptr;
    };

    std::unordered_map<std::string, Texture2D*> textures_;
    std::deque<PendingLoad> pending_;
    bool delivering_ = false;
};

}  // namespace engine
