#pragma once

#include "engine/Layer.h"

#include <array>
#include <string>

namespace engine {
class MenuItem;
}

// The hand result panel: one row per seat (nickname, cards left, coins or points), the
// multiple, the win or loss title, and play again, share and close.
class GameOverLayer : public engine::Layer {
public:
    static constexpr int kPanelTag = 2;
    static constexpr int kNameLength = 8;

    // One row of the hand result.
    struct Row {
        int userId = 0;
        int coins = 0;
        int amount = 0;  // won (positive) or lost
        int multiple = 0;
        int cardsLeft = 0;
        int bombs = 0;
        std::string nickname;  // UTF-8
    };
    static std::array<Row, 3> gameOverData;
    // Each hand result starts from empty rows.
    static void clearRows() { gameOverData.fill(Row{}); }

    static GameOverLayer* create();
    bool init() override;

    void menuCallBack(engine::Ref* sender);

    // The share text for the own row: "0" without one; at most 99 bytes, cut at a character.
    static std::string shareText();
    // The nickname as shown: its first 8 characters, "…" appended when it has more (UTF-8).
    static std::string shownName(const std::string& nickname);
};
