#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

// A rectangle of a texture (in its pixels); keeps the texture retained.
class SpriteFrame : public Ref {
public:
    // Null when the texture is null or the rectangle does not lie inside it.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // The texture from the texture cache.
    static SpriteFrame* create(const std::string& fileName, const Rect& rect);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    Size getOriginalSize() const { return rect_.size; }
    // The frame's name in the sprite-frame cache; empty for a frame made directly.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    SpriteFrame() = default;
    Texture2D* texture_ = nullptr;
    Rect rect_;
    std::string name_;
};

}  // namespace engine
