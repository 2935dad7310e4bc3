/*
 * Empties and filters the vectors of a split hand.
 */
#include "table/CardStyle.h"

#include <algorithm>

void CardGroups::clear() {
    for (CardStyles* v : {&rockets, &bombs, &planes, &pairRuns, &triples, &straights, &pairs, &singles}) {
        v->clear();
    }
}

void DeleteElement(CardStyles& groups) {
    std::erase_if(groups, [](const _CARDSTYLE& g) { return g.used; });
}

void DeleteElement(CardStyles& groups, const CardStyles& runs) {
    std::erase_if(groups, [&runs](const _CARDSTYLE& g) {
        return std::any_of(runs.begin(), runs.end(), [&g](const _CARDSTYLE& run) {
            // Only highNum is tested, so groups should be single ranks: a run 5..9 removes rank 7
            // and keeps 4 and 10.
            return g.highNum >= run.lowNum && g.highNum <= run.highNum;
        });
    });
}
