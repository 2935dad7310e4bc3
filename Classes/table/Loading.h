#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}

// The scene between the lobby and a table: it asks for a seat in the current room.
class Loading : public engine::Layer {
public:
    // Targets (eToScene).
    static constexpr int kToRoomTable = 1;
    static constexpr int kToTournamentTable = 2;
    static constexpr int kToNone = 5;

    static Loading* create(int target);
    // A new scene holding a new loading layer for `target`.
    static engine::Scene* scene(int target);

    bool init(int target);
    // A room table: sends the sit-down request for the game state's room.
    void onEnter() override;

    int target() const { return target_; }

private:
    int target_ = kToNone;
};
