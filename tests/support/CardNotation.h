#pragma once

// Hands written as rank lists ("5 7 10 10 K", "333 44", "SJ BJ"), for the table tests.

#include "table/CardStyle.h"
#include "model/Poker.h"

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cards {

inline int rankOf(std::string_view token) {
    if (token == "J") return 11;
    if (token == "Q") return 12;
    if (token == "K") return 13;
    if (token == "A") return 14;
    if (token == "2") return 15;
    if (token == "SJ") return 16;
    if (token == "BJ") return 17;
    const int rank = std::stoi(std::string(token));
    if (rank < 3 || rank > 10) throw std::invalid_argument("bad rank " + std::string(token));
    return rank;
}

inline std::string nameOf(int rank) {
    static const char* const names[] = {"J", "Q", "K", "A", "2", "SJ", "BJ"};
    return rank >= 11 ? names[rank - 11] : std::to_string(rank);
}

// Cards of the pack, suits taken from the highest row down (aces from rows 3-1, the 2 from row 0,
// jokers row 4). Runs of one repeated rank may be written together: "333", "1010" is not allowed,
// so tens are written "10 10". Sorted into hand order.
inline PokerList hand(std::string_view text) {
    std::array<int, 18> used{};
    PokerList result;
    std::istringstream in{std::string(text)};
    std::string token;
    while (in >> token) {
        std::vector<std::string> parts;
        const bool repeated = token.size() > 1 && token.find_first_not_of(token[0]) == std::string::npos &&
                              token != "10";
        if (repeated) {
            for (char c : token) parts.emplace_back(1, c);
        } else {
            parts.push_back(token);
        }
        for (const std::string& part : parts) {
            const int rank = rankOf(part);
            int suit;
            if (rank >= 16) {
                suit = 4;
            } else if (rank == 15) {
                suit = 0;
            } else {
                suit = 3 - used[rank];
            }
            if (++used[rank] > (rank == 14 ? 3 : rank >= 15 ? 1 : 4)) {
                throw std::invalid_argument("too many cards of rank " + part);
            }
            result.emplace_back(suit, rank);
        }
    }
    sortHand(result);
    return result;
}

enum class Mark { Selected, Touched };

// The ranks of the marked cards, in hand order: "5 6 7 8 9"; "" when none.
inline std::string marked(const PokerList& cards, Mark mark = Mark::Selected) {
    std::string out;
    for (const _Poker& card : cards) {
        if (mark == Mark::Selected ? !card.selected : !card.touched) continue;
        if (!out.empty()) out += ' ';
        out += nameOf(card.num);
    }
    return out;
}

inline std::string ranks(const PokerList& cards) {
    std::string out;
    for (const _Poker& card : cards) {
        if (!out.empty()) out += ' ';
        out += nameOf(card.num);
    }
    return out;
}

inline void select(PokerList& cards, std::string_view which) {
    PokerList wanted = hand(which);
    for (const _Poker& w : wanted) {
        for (_Poker& card : cards) {
            if (card.num == w.num && !card.selected) {
                card.selected = true;
                break;
            }
        }
    }
}

inline void selectAll(PokerList& cards) {
    for (_Poker& card : cards) card.selected = true;
}

// "rockets {17,16}; straights {7,3}; pairs {9,9}" over the non-empty vectors, in declaration order.
inline std::string describe(const CardGroups& g) {
    const std::pair<const char*, const CardStyles*> vectors[] = {
        {"rockets", &g.rockets},   {"bombs", &g.bombs},         {"planes", &g.planes},
        {"pairRuns", &g.pairRuns}, {"triples", &g.triples},     {"straights", &g.straights},
        {"pairs", &g.pairs},       {"singles", &g.singles}};
    std::string out;
    for (const auto& [name, v] : vectors) {
        if (v->empty()) continue;
        if (!out.empty()) out += "; ";
        out += name;
        for (const _CARDSTYLE& s : *v) {
            out += " {" + std::to_string(s.highNum) + "," + std::to_string(s.lowNum) + "}";
        }
    }
    return out;
}

}  // namespace cards
