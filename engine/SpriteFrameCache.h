#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/SpriteFrame.h"

namespace engine {

// Named sprite frames, read from atlas property lists of this form:
//
//   <dict>
//     <key>frames</key>
//     <dict>
//       <key>coin1.png</key> <dict><key>frame</key><string>{{0,0},{40,40}}</string></dict>
//       ...
//     </dict>
//     <key>metadata</key>
//     <dict><key>textureFileName</key><string>coins.png</string></dict>
//   </dict>
//
// The texture is a packaged image (listed in the image manifest); without metadata it is the
// list's own name with ".png" for ".plist". A frame whose rectangle does not lie inside the
// texture is logged and skipped. Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Reads an atlas once (a second call for the same list does nothing); false when the list
    // or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null (and a log line) for an unknown name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    // Drops the frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    std::size_t frameCount() const { return frames_.size(); }

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();

    std::unordered_map<std::string, SpriteFrame*> frames_;
    std::map<std::string, std::set<std::string>> framesOfFile_;
};

}  // namespace engine
