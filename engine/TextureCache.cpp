/*
 * Shares textures by key, loading each on first use and holding one reference per entry. addImage
 * and reloadAllTextures both go through loadInto, which picks the source from the name.
 * Asynchronous requests are queued in pending_ and served on the main loop by a frame service that
 * runs deliverPending, which calls the same addImage. The service exists while requests wait and
 * is taken away when none are left.
 */
#include "engine/TextureCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImageManifest.h"
#include "engine/Log.h"

namespace engine {

namespace {
TextureCache* instance = nullptr;
constexpr const char* kFrameServiceName = "TextureCache";
}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!instance) instance = new TextureCache();
    return instance;
}

void TextureCache::destroyInstance() {
    delete instance;
    instance = nullptr;
    // The service's function captures the cache by pointer, so it must not run after the delete.
    if (Director* director = Director::instanceIfExists()) director->removeFrameService(kFrameServiceName);
}

TextureCache::~TextureCache() {
    // Requests still waiting are dropped without their callbacks, but their targets must be
    // released.
    for (PendingLoad& load : pending_) {
        if (load.target) load.target->release();
    }
    for (auto& [key, texture] : textures_) texture->release();
}

// A name starting with "/" is a file path, read and decoded into pixels; any other name is looked
// up in the image manifest, which gives just a size.
bool TextureCache::loadInto(Texture2D* texture, const std::string& name) {
    if (!name.empty() && name.front() == '/') {
        std::optional<std::vector<std::uint8_t>> bytes = FileUtils::getInstance()->getFileData(name);
        if (!bytes) return false;
        Image* image = Image::create();
        return image->initWithImageData(bytes->data(), bytes->size()) && texture->initWithImage(image, name);
    }
    std::optional<Size> size = ImageManifest::getInstance().sizeOf(name);
    return size && texture->initWithSize(name, *size);
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* cached = textureForKey(name)) return cached;
    Texture2D* texture = Texture2D::create();
    if (!loadInto(texture, name)) {
        log("texture: cannot load %s", name.c_str());
        // Failures are not stored, so the next request for the name tries again.
        return nullptr;
    }
    texture->retain();
    textures_[name] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture2D*)> callback, Ref* target) {
    // Keeps the target alive until its callback has run; deliverPending releases it.
    if (target) target->retain();
    pending_.push_back(PendingLoad{name, std::move(callback), target});
    // Director::reset drops frame services, so every request makes sure the service is there.
    if (!delivering_) Director::getInstance()->addFrameService(kFrameServiceName, [this] { deliverPending(); });
}

void TextureCache::deliverPending() {
    // Loads asked for by a callback wait for the next step.
    std::deque<PendingLoad> batch;
    // Swapping leaves pending_ empty for requests made by callbacks, so a callback that asks again
    // cannot keep this loop running forever.
    batch.swap(pending_);
    delivering_ = true;
    while (!batch.empty()) {
        PendingLoad load = std::move(batch.front());
        batch.pop_front();
        Texture2D* texture = addImage(load.name);
        // Called even when loading failed, with null.
        if (load.callback) load.callback(texture);
        if (load.target) load.target->release();
    }
    delivering_ = false;
    // Requests added during delivery did not add the service themselves, so it stays for them.
    if (pending_.empty()) Director::getInstance()->removeFrameService(kFrameServiceName);
}

// Replaces what the key held; users that retained the old texture keep it. As the texture gets no
// file name, reloadAllTextures passes it over.
Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    Texture2D* texture = Texture2D::create();
    if (!texture->initWithImage(image)) return nullptr;
    removeTextureForKey(key);
    texture->retain();
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            // Erased before the release, so the map never holds a pointer to a destroyed texture.
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) return;
    Texture2D* texture = it->second;
    textures_.erase(it);
    texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of one is the cache's own reference; a sprite frame on the texture raises it and
        // keeps the entry.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::unordered_map<std::string, Texture2D*> dropped;
    // The map is already empty while the releases run.
    dropped.swap(textures_);
    for (auto& [key, texture] : dropped) texture->release();
}

// Rebuilds textures in place, so pointers held elsewhere stay valid. One that fails keeps its old
// contents and is not counted.
std::size_t TextureCache::reloadAllTextures() {
    std::size_t rebuilt = 0;
    for (auto& [key, texture] : textures_) {
        if (texture->getFileName().empty()) continue;
        if (loadInto(texture, texture->getFileName())) {
            ++rebuilt;
        } else {
            log("texture: cannot reload %s", key.c_str());
        }
    }
    return rebuilt;
}

}  // namespace engine
