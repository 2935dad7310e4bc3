#pragma once

#include "engine/Node.h"

namespace engine {

// The root of a screen's node tree, the size of the window. Its anchor is the centre with the
// position placing its lower-left corner (so it scales and turns about its centre).
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
