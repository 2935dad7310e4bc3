#pragma once

#include "table/CardSplitter.h"

#include <vector>

// Proposes plays: the answer to the play on the desk, the lead, the hint button's cycle through
// the candidates, the can-play probe and the last-hand test. It only marks cards; every proposal
// is one that judgePlay accepts against the same desk.
class HintEngine : public CardSplitter {
public:
    // When set, the selectors count qualifying candidates and take the hintTarget-th.
    bool hintCycling = false;
    int hintTarget = 0;  // which candidate to take (1 = the first)
    int hintCount = 0;   // candidates counted so far in the current search

    // Marks `selected` on the cards the seat should play next (nothing when it has no play).
    // Expects no card of the hand selected. For a seat with marksAsTouched the marks are handed
    // over as `touched`.
    void AISelectPoker(SeatState& player, bool hintMode);

    // One press of the hint button on an unmarked own hand: marks the next candidate play as
    // `touched` (or `selected` without marksAsTouched). Returns false when no candidate is left;
    // the cycle then starts again with the next press.
    bool pressHint(SeatState& own);

    // Whether anything in the seat's hand beats the desk; the hand itself is left untouched.
    bool probeCanPlay(const SeatState& seat);

    // 1 when the seat's whole hand may go out in one play, else 0. Against a desk, ranks are not
    // compared: it is asked once probeCanPlay has found that the hand beats the desk. On an empty
    // desk it refuses a hand that is not one legal lead. Leaves the robot-mode split of the hand
    // in `groups`, and plays nothing: the table scene plays the hand through playCard, doing the
    // refusal clean-up and every application step itself (see CardRules::judgePlay).
    int isLastCard(const SeatState& player);

    // An accepted play becomes the desk; the hint cycle starts again.
    void acceptPlay(const PlayVerdict& play);

protected:
    // The selectors: each marks the cards of one candidate group and returns 1, else 0.
    int singleSelectRightCard(SeatState& player, _Poker& key, const CardStyles& singles, bool fromTop);
    int doubleSelectRightCard(SeatState& player, const _Poker& key, const CardStyles& pairs, int type);
    int threeSelectRightCard(SeatState& player, const _Poker& key, const CardStyles& triples, int type);
    int bosbSelectRightCard(SeatState& player, const _Poker& key, const CardStyles& bombs);
    int doubleLinkSelectRightCard(SeatState& player, const _Poker& key, const CardStyles& pairRuns, int type);
    int linkSelectRightCard(SeatState& player, const _Poker& key, const CardStyles& straights, int type,
                            bool topOnly);
    int planeSelectRightCard(SeatState& player, const _Poker& key, const CardStyles& planes, int type);

private:
    enum class RunKind { Straight, PairRun, Plane };

    bool takeCandidate();
    int runAgainstRun(SeatState& player, CardStyles handRuns, RunKind kind);
    bool offer(SeatState& player, bool marked);
    bool keepIfLegal(SeatState& player, const std::vector<bool>& before, bool marked);
    bool anyBomb(SeatState& player);

    void answerDesk(SeatState& player, bool hintMode);
    void answerTripleWithOne(SeatState& player);
    void answerTripleWithTwo(SeatState& player);
    void answerPlaneWithWings(SeatState& player);
    bool planeWingsSingles(SeatState& player, int n, const _CARDSTYLE& plane);
    bool planeWingsPairs(SeatState& player, int n, const _CARDSTYLE& plane);
    void lead(SeatState& player);
};
