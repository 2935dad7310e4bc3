#pragma once

#include <functional>

namespace engine {
class Node;
}

// What the payment object asks of the screens it refreshes after an answer. Each owner installs
// its own entries; an entry that is not installed does nothing. The node arguments are the
// screens the payment object found on stage by their fixed tags. Main thread only.
struct ShopLinks {
    // The local player's coins at the table were raised: redraw them (tag 1001 layer).
    std::function<void(engine::Node* table)> redrawTableUserMoney;
    // Reload the local player's coins and ingots from the login record and redraw them.
    std::function<void(engine::Node* table)> reloadTableMoney;
    // The horn counts of the table chat popup and of the broadcast panel.
    std::function<void()> updateChatHorn;
    std::function<void()> updateRadioHorn;
    // The fruit machine's coin counter.
    std::function<void()> updateFruitCounter;
    // The lobby's coin labels (tag 8886 layer).
    std::function<void(engine::Node* lobby)> updateLobbyCoins;
    // Rebuilds the reward row of the open login-tips popup (lobby child 17).
    std::function<void(engine::Node* loginTips)> rebuildLoginTipsReward;
    // Redraws the shop page while the shop scene runs.
    std::function<void()> updateShop;
    // The owned counts of the shop's pawn rows, in row order.
    std::function<void(int cars, int houses, int planes)> setPawnCounts;
    // Adds an embedded recharge hub to the table layer (z 102, tag 7).
    std::function<void(engine::Node* table)> openEmbeddedRechargeHub;
    // Opens the recharge hub from the lobby: entry type 1, its scene replaces the running one.
    std::function<void()> openRechargeHub;

    static ShopLinks& get();

    template <class Link, class... Args>
    static void call(const Link& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }
};
