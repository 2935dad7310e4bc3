#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {

// One frame of a frame animation: a sprite-frame object, or else an image file name, shown for
// `delayUnits` times the animation's delay per unit.
struct AnimationFrame {
    RefPtr<Ref> spriteFrame;
    std::string imageFile;
    float delayUnits = 1;

    bool empty() const { return !spriteFrame && imageFile.empty(); }
};

}  // namespace engine
