#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace engine {

// A node showing a rectangle of a texture. Its anchor is the centre; its content size is the
// size of the texture rectangle. Creation from a missing image fails (null; the texture cache
// logs the name).
class Sprite : public Node {
public:
    // No texture, zero size.
    static Sprite* create();
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    ~Sprite() override;

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithFile(const std::string& fileName);
    bool initWithSpriteFrame(SpriteFrame* frame);

    Texture2D* getTexture() const { return texture_; }
    // Keeps the texture rectangle, except on a sprite that had no texture, which shows the whole
    // new texture.
    void setTexture(Texture2D* texture);
    const Rect& getTextureRect() const { return textureRect_; }
    // Also sets the content size to the rectangle's size.
    void setTextureRect(const Rect& rect);

    // Shows the frame's texture and rectangle.
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // The shown texture and rectangle as a frame (the frame set last when it still matches).
    SpriteFrame* displayFrame() const;
    // The name of the shown frame in the sprite-frame cache; empty when the sprite shows no named frame.
    std::string getDisplayFrameName() const;

    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

    void showAnimationFrame(const AnimationFrame& frame) override;
    AnimationFrame currentAnimationFrame() const override;
    // The frame name or the texture's file name.
    std::string describe() const override;

protected:
    Sprite() = default;

private:
    Texture2D* texture_ = nullptr;
    Rect textureRect_;
    RefPtr<SpriteFrame> frame_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
