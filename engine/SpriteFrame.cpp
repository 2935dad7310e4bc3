/*
 * Cuts a checked rectangle out of a texture and shares ownership of that texture. Creation by file
 * name goes through the texture cache and then the same check, so a failed load gives null too.
 * The destructor gives back the reference taken at creation.
 */
#include "engine/SpriteFrame.h"

#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    const Size size = texture->getContentSize();
    // Edges may touch: in a texture 100 wide, x 60 with width 40 passes, since 100 is not above
    // 100.
    if (rect.origin.x < 0 || rect.origin.y < 0 || rect.size.width <= 0 || rect.size.height <= 0 ||
        rect.getMaxX() > size.width || rect.getMaxY() > size.height) {
        log("sprite frame: rectangle outside its texture %s", texture->getFileName().c_str());
        return nullptr;
    }
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    texture->retain();
    frame->rect_ = rect;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& fileName, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance()->addImage(fileName), rect);
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

}  // namespace engine
