/*
 * Builds nodes that show a sprite frame in nine slices and works out where the stretched centre
 * lies. The create functions hand their frame to createWithSpriteFrame, which turns a null frame
 * into a null result. The cap insets stay in the frame's own pixels, so resizing the node leaves
 * them alone and getCentreRect derives the centre anew on each call.
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& fileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture) return nullptr;
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2(), texture->getContentSize())));
}

Scale9Sprite* Scale9Sprite::create(const std::string& fileName, const Rect& rect, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrame::create(fileName, rect), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    if (!sprite->initWithSpriteFrame(frame, capInsets)) {
        delete sprite;
        return nullptr;
    }
    // The caller does not own the result and must retain it to keep it.
    sprite->autorelease();
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !Node::init()) return false;
    // Set before setCapInsets, which reads the original size through frame_.
    frame_ = frame;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(frame->getRect().size);
    setCapInsets(capInsets);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    const Size original = getOriginalSize();
    // A 90 x 60 frame gets the default (30, 20, 30, 20).
    if (capInsets == Rect())
        capInsets_ = Rect(original.width / 3, original.height / 3, original.width / 3, original.height / 3);
    else
        capInsets_ = capInsets;
}

void Scale9Sprite::setPreferredSize(Size size) { setContentSize(size); }

// With that default and a node of 200 x 100 the centre is (30, 20, 140, 60); at a width of 50 it
// would be -10 wide, so it is held at 0.
Rect Scale9Sprite::getCentreRect() const {
    const Size original = getOriginalSize();
    const Size size = getContentSize();
    const float left = capInsets_.getMinX();
    const float bottom = capInsets_.getMinY();
    const float right = original.width - capInsets_.getMaxX();
    const float top = original.height - capInsets_.getMaxY();
    return Rect(left, bottom, std::max(0.0f, size.width - left - right), std::max(0.0f, size.height - bottom - top));
}

std::string Scale9Sprite::describe() const {
    return frame_->getName().empty() ? frame_->getTexture()->getFileName() : frame_->getName();
}

}  // namespace engine
