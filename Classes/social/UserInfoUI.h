#pragma once

#include "engine/Layer.h"

#include <string>

class playerInfo;

namespace engine {
class Ref;
}

// A card with one player's nickname, coins, level and results over a full-screen shield; a tap
// on the card removes it. Nothing opens it.
class UserInfoUI : public engine::Layer {
public:
    static constexpr int kPopupHeight = 21;

    // Null when the card cannot be built.
    static UserInfoUI* create(const playerInfo& player);
    // "胜率:" and the integer part of the win share in percent, 0 without results.
    static std::string winRateText(int wins, int losses);

    void menuCallback(engine::Ref* sender);

private:
    UserInfoUI() = default;
    bool initWithPlayer(const playerInfo& player);
};
