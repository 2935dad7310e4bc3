#pragma once

#include "engine/Layer.h"

// The rankings screen.
class NetRank : public engine::Layer {
public:
    // Null when initialisation fails.
    static NetRank* create();
};
