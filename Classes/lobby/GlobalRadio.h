#pragma once

#include "engine/Ref.h"

namespace engine {
class Node;
}

// The process-wide broadcast manager: which scene owns the broadcast panel, the lobby panel and
// the in-table ticker strip.
class GlobalRadio {
public:
    // The manager, created on first use; never null.
    static GlobalRadio* GetRadioObject();

    // Records the owner of the broadcast panel: 1 the lobby, 0 or -2 another scene, -1 the lobby
    // panel stays when the lobby leaves the stage.
    static void set_scene_flag(int flag);
    static int sceneFlag();

    // The lobby broadcast panel at (x, y), for the lobby to add; replaces an earlier panel.
    static engine::Node* CreateRadioLayer(int x, int y);
    // Removes the lobby panel from its parent and forgets it; nothing when there is none.
    static void ReleaseRadioLayer();
    static engine::Node* radioLayer();
    // The horn counts shown by the broadcast panel follow the data store.
    static void updateinfo();

    // The in-table ticker strip at (x, y), clipped, its width following the screen's (484 x 34
    // at a width of 800); the manager is in in-table mode until it is released.
    static engine::Node* CreateRadioLayerForGameRun(int x, int y);
    // Removes the in-table strip and leaves in-table mode.
    static void ReleaseRadioLayerForGameRun();
    static bool inGameRun();

private:
    GlobalRadio() = default;

    int sceneFlag_ = 1;
    engine::RefPtr<engine::Node> lobbyPanel_;
    engine::RefPtr<engine::Node> gameRunStrip_;
};
