#pragma once

#include "engine/Layer.h"

namespace engine {
class Ref;
}

// The application-wide message observer: a layer that is never put on stage and observes
// "msg_rev_all" for the rest of the run once created. It keeps the online counts and the task
// states current, and toasts and stores every pushed one-to-one message.
class NetWholeInfo : public engine::Layer {
public:
    // The observer, created on the first call; later calls return it and change nothing.
    static NetWholeInfo* createshare();
    // The observer, or null before the first createshare().
    static NetWholeInfo* existing();

    void handleMessageLogin(engine::Ref* object);

private:
    NetWholeInfo() = default;
};
