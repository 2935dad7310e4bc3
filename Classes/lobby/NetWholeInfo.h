#pragma once

#include "engine/Layer.h"

// The application-wide message observer: a layer that is never put on stage and lives for the
// rest of the run once created.
class NetWholeInfo : public engine::Layer {
public:
    // The observer, created on the first call; later calls return it and change nothing.
    static NetWholeInfo* createshare();
    // The observer, or null before the first createshare().
    static NetWholeInfo* existing();
};
