#pragma once

// Hand shapes. 13 is not used; CT_FOUR_TWO is never produced by the classification.
enum CARDTYPE {
    CT_SINGLE = 1,
    CT_PAIR = 2,
    CT_STRAIGHT = 3,
    CT_PAIR_RUN = 4,
    CT_TRIPLE = 5,
    CT_TRIPLE_ONE = 6,
    CT_TRIPLE_TWO = 7,
    CT_PLANE = 8,
    CT_PLANE_SINGLES = 9,
    CT_PLANE_PAIRS = 10,
    CT_BOMB = 11,
    CT_FOUR_TWO = 12,
    CT_FOUR_THREE = 14,
    CT_INVALID = 15,
};
