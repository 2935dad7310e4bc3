#pragma once

#include "engine/Layer.h"

// The customer-service centre.
class NetGameService : public engine::Layer {
public:
    // Null when initialisation fails.
    static NetGameService* create();
};
