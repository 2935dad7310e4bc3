#pragma once

#include "engine/Layer.h"

// The settings popup: music and effect volumes and switches, account name, switch account.
class NetSetSound : public engine::Layer {
public:
    // Null when initialisation fails.
    static NetSetSound* create();
};
