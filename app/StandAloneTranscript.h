#pragma once

#include "model/Poker.h"

#include <cstdint>
#include <map>
#include <ostream>

class GameRunning;
class playerInfo;

// The driver's stand-alone run: presses "单机游戏" on the development start menu, lets the own
// seat play by itself when asked, starts the next hand from the result panel, and writes a short
// transcript of each hand read from the running table (the deal, every play and pass, bombs with
// their payments, the result rows). Ends the main loop after the last hand. Main thread; call
// observe() once per frame.
class StandAloneTranscript {
public:
    StandAloneTranscript(int hands, bool trusteeship, std::ostream& out);

    void observe();
    int handsPlayed() const { return handsPlayed_; }

private:
    struct Seat {
        PokerList hand;
        std::int32_t coins = 0;
    };

    void pressStandAlone();
    void beginHand(GameRunning& table);
    void followHand(GameRunning& table);
    void endHand();

    int hands_;
    bool trusteeship_;
    std::ostream& out_;
    bool pressed_ = false;
    bool inHand_ = false;
    bool nextHandAsked_ = false;
    int handsPlayed_ = 0;
    int passes_ = 0;
    std::int32_t bombs_ = 0;
    const playerInfo* mover_ = nullptr;
    std::map<const playerInfo*, Seat> seats_;
};
