#pragma once

#include <functional>
#include <string>

namespace engine {
class Scene;
}
class S_PDK_VIEWUSERINFOFORBREAK;

// What the server session asks of the screens above it. Each subsystem installs its entries
// when it starts; an entry that is not installed does nothing (or answers false / empty).
// Main thread only.
struct SessionLinks {
    // Replaces the running scene with the login dialog.
    std::function<void()> openLoginDialog;
    // Releases the broadcast panel.
    std::function<void()> releaseRadioPanel;
    std::function<void()> stopMusic;
    // Creates the application-wide message observer (once).
    std::function<void()> createWholeInfo;
    // Tells the broadcast manager which scene owns the broadcast panel (1 the lobby, -1 none).
    std::function<void(int)> setRadioSceneFlag;
    // New scenes: the lobby, the loading scene for a target, a table rebuilt from a snapshot.
    std::function<engine::Scene*()> lobbyScene;
    std::function<engine::Scene*(int)> loadingScene;
    std::function<engine::Scene*(const S_PDK_VIEWUSERINFOFORBREAK&)> tableScene;
    // Quick seating: the first room whose coin range holds the coins.
    std::function<void(unsigned)> quickSeat;
    // The tournament's end-of-stage panel is open in its waiting form.
    std::function<bool()> tournamentWaitingPanelOpen;
    // The tournament manager's match index and round number.
    std::function<void(int)> setTournamentIndex;
    std::function<void(int)> setTournamentRound;
    // Rebuilds the running table in place from a snapshot that arrived during a reconnection.
    std::function<void(const S_PDK_VIEWUSERINFOFORBREAK&)> rebuildTable;
    // A toast with a GBK text.
    std::function<void(const std::string&)> showToast;
    // The saved account name and password the reconnection logs in with.
    std::function<std::string()> accountName;
    std::function<std::string()> accountPassword;

    static SessionLinks& get();
};
