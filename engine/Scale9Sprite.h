#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace engine {

// A nine-slice sprite: an image rectangle cut by the cap insets (the centre rectangle, in the
// image rectangle's own pixels) into corners that keep their size, edges stretched along one
// axis and a centre stretched along both, so the node can take any preferred size. Zero cap
// insets mean the middle third on each axis. Anchor at the centre.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create(const std::string& fileName);
    static Scale9Sprite* create(const std::string& fileName, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect());
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    Size getOriginalSize() const { return frame_->getRect().size; }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(Size size);
    Size getPreferredSize() const { return getContentSize(); }
    // The stretched centre in the node's own space at its present size.
    Rect getCentreRect() const;

    std::string describe() const override;

private:
    Scale9Sprite() = default;

    RefPtr<SpriteFrame> frame_;
    Rect capInsets_;
};

}  // namespace engine
