#pragma once

#include "table/CardRules.h"
#include "table/CardStyle.h"

// Splits a card list into the groups the hint engine picks from. The hint mode keeps every rank
// in one group, shaped by the type of the play on the desk; the robot mode regroups the hand in
// four stages so that a triple may lend a card to a straight and twin straights become a pair run.
class CardSplitter : public CardRules {
public:
    // Rebuilt by every split.
    CardGroups groups;

    // Empties the groups and fills them from `cards`.
    void SplitCards(const PokerList& cards, bool hintMode);

    // Append to the second vector the runs of two or more consecutive ranks (highest A) of the first.
    static void JudeFly(const CardStyles& triples, CardStyles& planes);
    static void JudeDoubleLink(const CardStyles& pairs, CardStyles& pairRuns);
    // Moves runs of five or more consecutive ranks (highest A) out of `singles` into `straights`.
    static void JudeLink(CardStyles& singles, CardStyles& straights, bool hintMode);

    // Narrows a drag over the own hand to one straight: when no card is selected and the touched
    // cards hold a straight, only one card of each rank of the first straight stays touched.
    void selectPokerLink(PokerList& hand);

private:
    void splitForHint(const PokerList& cards);
    void SplitCards_abcd(const PokerList& cards);
    void SplitCards_e();
    void SplitCards_f();
    void SplitCards_ghi();
};
