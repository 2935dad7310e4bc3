/*
 * Keeps sprite frames by name and fills itself from atlas lists. Loading goes from the list to its
 * texture in the texture cache, then to a frame for each usable entry, stored through
 * addSpriteFrame. Two maps work together: frames_ owns one reference per entry, while
 * framesOfFile_ holds just names and marks a list as read. Removing an entry releases that
 * reference, so a frame lives on while others retain it.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
SpriteFrameCache* instance = nullptr;

// "coins.plist" gives "coins.png", and a name without the suffix, such as "coins", also gives
// "coins.png".
std::string defaultTextureName(const std::string& plist) {
    const std::string suffix = ".plist";
    if (plist.size() > suffix.size() && plist.compare(plist.size() - suffix.size(), suffix.size(), suffix) == 0)
        return plist.substr(0, plist.size() - suffix.size()) + ".png";
    return plist + ".png";
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance) instance = new SpriteFrameCache();
    return instance;
}

void SpriteFrameCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
    for (auto& [name, frame] : frames_) frame->release();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (framesOfFile_.count(plist)) return true;
    std::optional<PlistValue> root = PropertyList::readFile(plist);
    const PlistValue* frames = root && root->isDictionary() ? root->find("frames") : nullptr;
    if (!frames || !frames->isDictionary()) {
        log("sprite frames: cannot read %s", plist.c_str());
        return false;
    }
    std::string textureName = defaultTextureName(plist);
    if (const PlistValue* metadata = root->find("metadata")) {
        if (const PlistValue* file = metadata->find("textureFileName"); file && !file->text().empty())
            textureName = file->text();
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    if (!texture) return false;

    // The list is marked as read only once both it and its texture have loaded, so a failed call
    // can be tried again. It stays marked even if every frame below is skipped.
    std::set<std::string>& names = framesOfFile_[plist];
    for (std::size_t i = 0; i < frames->keys().size(); ++i) {
        // Keys and items of the dictionary run in parallel, so index i gives a name and its entry.
        const std::string& name = frames->keys()[i];
        const PlistValue* entry = frames->item(i);
        const PlistValue* rectText = entry && entry->isDictionary() ? entry->find("frame") : nullptr;
        std::optional<std::array<float, 4>> rect = rectText ? PropertyList::parseRect(rectText->text()) : std::nullopt;
        SpriteFrame* frame =
            rect ? SpriteFrame::createWithTexture(texture, Rect((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3])) : nullptr;
        // A missing or unreadable rectangle ends here just like one outside the texture; the other
        // frames still load.
        if (!frame) {
            log("sprite frames: frame %s of %s skipped", name.c_str(), plist.c_str());
            continue;
        }
        addSpriteFrame(frame, name);
        names.insert(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old entry is released, so adding the same frame again under its name
    // cannot destroy it in between.
    frame->retain();
    frame->setName(name);
    auto [it, inserted] = frames_.emplace(name, frame);
    // The name was taken and emplace changed nothing, so the old frame's reference is swapped for
    // the new one's.
    if (!inserted) {
        it->second->release();
        it->second = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        log("sprite frames: no frame named %s", name.c_str());
        return nullptr;
    }
    // The cache keeps its reference; a caller that needs the frame after it leaves the cache must
    // retain it.
    return it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
}

// Works by name, so a frame that has since replaced one of the list's frames under the same name
// goes too. Names already gone are passed over.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = framesOfFile_.find(plist);
    if (it == framesOfFile_.end()) return;
    for (const std::string& name : it->second) removeSpriteFrameByName(name);
    framesOfFile_.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of one is the cache's own reference, so nobody else holds the frame.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
    // A list whose frames are all gone is read again by the next addSpriteFramesWithFile.
    for (auto it = framesOfFile_.begin(); it != framesOfFile_.end();) {
        // A list with at least one name left stays marked as read.
        std::erase_if(it->second, [this](const std::string& name) { return frames_.count(name) == 0; });
        it = it->second.empty() ? framesOfFile_.erase(it) : std::next(it);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& [name, frame] : frames_) frame->release();
    frames_.clear();
    // Forgetting the lists as well lets them be read again.
    framesOfFile_.clear();
}

}  // namespace engine
