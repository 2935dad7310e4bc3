#pragma once

#include "model/Poker.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

class GameRunning;
class playerInfo;

// Cards as the transcript prints them, rank and suit ("3♠ 10♦ A♥"), in the given order.
std::string cardsText(const PokerList& cards);
// A play: its cards and the name of their shape ("3♠ 3♥ (pair)").
std::string playText(const PokerList& cards);

// What the transcript's first line says of the deal.
inline constexpr const char* kTestDealNote =
    "the development menu's test deal: the own seat always gets the same eleven cards and the seat "
    "before it the same six (with a 2\u2666 that the 48-card pack lacks); the third seat gets sixteen "
    "from a shuffled pack, so a card can be in two hands";

// The driver's stand-alone run: presses "单机游戏" on the development start menu, lets the own
// seat play by itself when asked, starts the next hand from the result panel, and writes a short
// transcript of each hand read from the running table (the deal, every play and pass, bombs with
// their payments, the result rows) after a first line that says what the deal is. Ends the main
// loop after the last hand. Main thread; call observe() once per frame.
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
