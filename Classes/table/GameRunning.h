#pragma once

#include "engine/Layer.h"
#include "table/HintEngine.h"
#include "ted.pb.h"

namespace engine {
class Scene;
}

// The table scene's layer, entered from a reconnect snapshot.
class GameRunning : public engine::Layer, public HintEngine {
public:
    // The table layer's tag in its scene.
    static constexpr int kTag = 1001;

    static GameRunning* create();
    // A new scene holding a new table layer (tag 1001) built from the snapshot.
    static engine::Scene* sceneWithReconnection(const S_PDK_VIEWUSERINFOFORBREAK& snapshot);

    const S_PDK_VIEWUSERINFOFORBREAK& snapshot() const { return snapshot_; }

private:
    S_PDK_VIEWUSERINFOFORBREAK snapshot_;
};
