/*
 * Converts cards between wire bytes and ranks that compare by plain number, sorts hands and builds
 * the pack.
 */
#include "model/Poker.h"

_Poker::_Poker(unsigned char cbCardData) : Suit(cbCardData >> 4) {
    // 0x01 gives 1 + 13 = 14, 0x02 gives 15, and 0x4E gives 14 + 2 = 16.
    int face = cbCardData & 0x0F;
    if (Suit > 3) face += 2;
    num = face > 2 ? face : face + 13;
}

unsigned char _Poker::toCBData() const {
    int face = num & 0xFF;
    if (Suit > 3) face -= 2;
    if (num == 14 || num == 15) face -= 13;
    return static_cast<unsigned char>((Suit << 4) | face);
}

void sortHand(PokerList& cards) {
    cards.sort(pokerPrecedes);
}

std::vector<_Poker> fullPack() {
    std::vector<_Poker> pack;
    pack.reserve(48);
    for (int suit = 0; suit <= 3; ++suit) {
        for (int rank = 3; rank <= 14; ++rank) {
            pack.emplace_back(suit, suit == 0 && rank == 14 ? 15 : rank);
        }
    }
    return pack;
}
