/*
 * Shows a rectangle of a texture, held as a retained texture, a rectangle and the frame set last.
 * The factories create an autoreleased sprite and then run one of the init methods, which end in
 * setTexture() followed by setTextureRect(). Setting a texture or rectangle directly leaves frame_
 * in place, so frame_ may be out of date; the methods that report the shown frame check it against
 * the texture and rectangle first.
 */
#include "engine/Sprite.h"

#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
// A sprite whose init fails is not deleted here: create() has already autoreleased it, and
// deleting it too would free it twice.
template <class Init>
Sprite* makeSprite(Init init) {
    Sprite* sprite = Sprite::create();
    return init(sprite) ? sprite : nullptr;
}
}  // namespace

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& fileName) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(fileName); });
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect) {
    // A failed image load gives a null texture, which initWithTexture() rejects, so the result is
    // null.
    return makeSprite([&](Sprite* s) { return s->initWithTexture(TextureCache::getInstance()->addImage(fileName), rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // Checked here because the texture's size is read before any init method can reject null.
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) return false;
    // The texture goes first: on a sprite without one, setTexture() selects the whole image and
    // would overwrite a rectangle set earlier.
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return texture && initWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    setDisplayFrame(frame);
    return true;
}

// Retains the new texture before releasing the old, so the new one survives if the old one's
// release would have dropped it. Passing null clears the texture but keeps the rectangle and
// content size; the next texture set is then shown whole.
void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    const bool hadTexture = texture_ != nullptr;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    if (!hadTexture && texture_) setTextureRect(Rect(Vec2(), texture_->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
}

// Compares what is shown, not which object was set, so two frames with the same texture and
// rectangle both count as displayed.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_ && frame->getRect() == textureRect_;
}

// After a frame of 32 by 32, setTextureRect() with 16 by 16 makes frame_ stop matching, and a new
// frame is built for the smaller rectangle. Restoring the first rectangle makes the original frame
// match again.
SpriteFrame* Sprite::displayFrame() const {
    if (frame_ && isFrameDisplayed(frame_.get())) return frame_.get();
    return texture_ ? SpriteFrame::createWithTexture(texture_, textureRect_) : nullptr;
}

// A sprite frame takes precedence over an image file. When there is neither, or the image fails to
// load, the sprite keeps what it shows.
void Sprite::showAnimationFrame(const AnimationFrame& frame) {
    if (auto* spriteFrame = dynamic_cast<SpriteFrame*>(frame.spriteFrame.get())) {
        setDisplayFrame(spriteFrame);
    } else if (!frame.imageFile.empty()) {
        if (Texture2D* texture = TextureCache::getInstance()->addImage(frame.imageFile)) {
            // Otherwise an earlier frame covering this whole texture would still match, and its
            // name would be reported for a plain image.
            frame_ = nullptr;
            setTexture(texture);
            setTextureRect(Rect(Vec2(), texture->getContentSize()));
        }
    }
}

// The result can be passed to showAnimationFrame() to show the same picture again. Without a
// texture no sprite frame is set in it.
AnimationFrame Sprite::currentAnimationFrame() const {
    AnimationFrame frame;
    if (SpriteFrame* shown = displayFrame()) frame.spriteFrame = shown;
    return frame;
}

std::string Sprite::getDisplayFrameName() const {
    return frame_ && isFrameDisplayed(frame_.get()) ? frame_->getName() : std::string();
}

std::string Sprite::describe() const {
    std::string frameName = getDisplayFrameName();
    // A frame without a name falls through to the texture's file name.
    if (!frameName.empty()) return frameName;
    return texture_ ? texture_->getFileName() : std::string();
}

}  // namespace engine
