#pragma once

#include <vector>

// One group of the hint engine: a rank, or a run of ranks lowNum..highNum.
struct _CARDSTYLE {
    int highNum = 0;
    int lowNum = 0;
    bool used = false;  // scratch mark of the straight search

    _CARDSTYLE() = default;
    _CARDSTYLE(int high, int low) : highNum(high), lowNum(low) {}
    int length() const { return highNum - lowNum + 1; }
};

using CardStyles = std::vector<_CARDSTYLE>;

// A hand split into groups; every vector ascending by highNum.
struct CardGroups {
    CardStyles rockets;    // the joker pair {17, 16}
    CardStyles bombs;      // ranks held four times
    CardStyles planes;     // runs of two or more consecutive triple ranks, highest A
    CardStyles pairRuns;   // runs of two or more consecutive pair ranks, highest A
    CardStyles triples;    // ranks held three times outside a plane
    CardStyles straights;  // runs of five or more consecutive ranks, highest A
    CardStyles pairs;      // ranks held twice outside a pair run
    CardStyles singles;    // ranks held once outside a straight

    void clear();
};

// Removes the groups marked `used`, keeping the order of the rest.
void DeleteElement(CardStyles& groups);
// Removes from `groups` every group whose rank lies within one of `runs`.
void DeleteElement(CardStyles& groups, const CardStyles& runs);
