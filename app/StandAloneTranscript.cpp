/*
 * Plays and records hands by polling: each observe() call compares the live table with the
 * snapshot left by the previous call and prints the difference. Control moves through a small
 * state machine: tap the menu item, wait for play to begin, take the deal as the first snapshot,
 * follow plays, passes and bombs, print the result, then ask for the next hand. Changes that fall
 * between two calls merge into one, which is why it has to be called every frame.
 */
#include "StandAloneTranscript.h"

#include "core/gameData.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "table/CardRules.h"
#include "table/GameOverLayer.h"
#include "table/GameRunning.h"
#include "ted.pb.h"

#include <string>

namespace {

constexpr int kTrusteeshipButton = 2;

// Ranks start at 3, so 3 is index 0, 11 gives "J", 14 "A", 15 "2" and 17 "BJ". Anything outside
// 3-17 prints as "?".
const char* rankName(int num) {
    static const char* const names[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "SJ", "BJ"};
    return num >= 3 && num <= 17 ? names[num - 3] : "?";
}

// Suit rows 0-3 as the card faces draw them: spades, hearts, clubs, diamonds.
const char* suitSymbol(int suit) {
    static const char* const symbols[] = {"\u2660", "\u2665", "\u2663", "\u2666"};
    return suit >= 0 && suit <= 3 ? symbols[suit] : "";
}

// The list holds engine::Ref pointers and the cast is unchecked, so it relies on every entry being
// a playerInfo.
template <class F>
void forEachSeat(F&& visit) {
    for (engine::Ref* object : *gameData::sharedGameData()->players) visit(static_cast<playerInfo*>(object));
}

std::string seatName(const playerInfo* seat) {
    std::string name = seat->nickname + " (seat " + std::to_string(seat->view_id);
    if (seat == gameData::sharedGameData()->ownPlayer) name += ", own";
    return name + ")";
}

// The cards of `before` that `after` no longer holds (both in hand order).
PokerList removedCards(const PokerList& before, const PokerList& after) {
    PokerList removed;
    std::multimap<std::pair<int, int>, int> left;
    for (const _Poker& card : after) left.emplace(std::pair(card.num, card.Suit), 0);
    // Each card uses up one equal card of `after`, so duplicates are counted: with 3♠ 3♠ 4♥ before
    // and 3♠ 4♥ after, the first 3♠ finds its match and the second is returned. Cards found only
    // in `after` are ignored.
    for (const _Poker& card : before) {
        auto kept = left.find({card.num, card.Suit});
        if (kept != left.end()) {
            left.erase(kept);
        } else {
            removed.push_back(card);
        }
    }
    return removed;
}

// Depth-first search that tests a node before its children and returns the first whose description
// contains `text`. A null root gives null, so callers may pass a running scene that does not exist
// yet.
engine::Node* findText(engine::Node* node, const std::string& text) {
    if (!node) return nullptr;
    if (node->describe().find(text) != std::string::npos) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findText(child, text)) return found;
    return nullptr;
}

// The menu item showing `text`, or null.
engine::MenuItem* findItem(engine::Node* root, const std::string& text) {
    // The text may belong to a node inside the item, so the search climbs from the match to the
    // nearest enclosing MenuItem.
    for (engine::Node* node = findText(root, text); node; node = node->getParent())
        if (auto* item = dynamic_cast<engine::MenuItem*>(node)) return item;
    return nullptr;
}

}  // namespace

std::string cardsText(const PokerList& cards) {
    std::string text;
    for (const _Poker& card : cards) {
        if (!text.empty()) text += ' ';
        text += rankName(card.num);
        text += suitSymbol(card.Suit);
    }
    return text;
}

namespace {

const char* shapeName(CARDTYPE type) {
    switch (type) {
        case CT_SINGLE: return "single";
        case CT_PAIR: return "pair";
        case CT_STRAIGHT: return "straight";
        case CT_PAIR_RUN: return "pairs in a row";
        case CT_TRIPLE: return "triple";
        case CT_TRIPLE_ONE: return "three with one";
        case CT_TRIPLE_TWO: return "three with two";
        case CT_PLANE: return "plane";
        case CT_PLANE_SINGLES: return "plane with fewer than two wing cards per triple";
        case CT_PLANE_PAIRS: return "plane with two wing cards per triple";
        case CT_BOMB: return "bomb";
        case CT_FOUR_THREE: return "four with three";
        default: return "invalid";
    }
}

}  // namespace

std::string playText(const PokerList& cards) {
    int key = 0;
    const CARDTYPE type = CardRules().JudgeCardsType(cards, key);
    return cardsText(cards) + " (" + shapeName(type) + ")";
}

StandAloneTranscript::StandAloneTranscript(int hands, bool trusteeship, std::ostream& out)
    : hands_(hands), trusteeship_(trusteeship), out_(out) {
    out_ << "pdk-client: " << kTestDealNote << "\n";
}

void StandAloneTranscript::observe() {
    // Until the menu item has been found and tapped nothing else is looked at; the table is first
    // read in a later call.
    if (!pressed_) {
        pressStandAlone();
        return;
    }
    GameRunning* table = GameRunning::running();
    if (!table || handsPlayed_ >= hands_) return;
    const int state = gameData::sharedGameData()->gameState.load();
    if (!inHand_ && state == g_s_play) beginHand(*table);
    // Following comes before ending, so the cards that finish a hand are printed ahead of its
    // result even when both show up in the same call.
    if (inHand_) followHand(*table);
    if (inHand_ && state == g_s_over) endHand();
    // nextHandAsked_ keeps the button from being pressed again in each frame the panel stays up;
    // beginHand clears it.
    if (!inHand_ && table->resultPanel() && !nextHandAsked_ && handsPlayed_ < hands_) {
        nextHandAsked_ = true;
        table->pressButton(GameRunning::kPrepareMenu);  // play again
    }
}

void StandAloneTranscript::pressStandAlone() {
    engine::Director* director = engine::Director::getInstance();
    engine::MenuItem* item = findItem(director->getRunningScene(), "单机游戏");
    // The menu may not be on stage yet; pressed_ stays false and the next call tries again.
    if (!item) return;
    const engine::Size size = item->getContentSize();
    director->getTouchDispatcher()->simulateTap(item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    pressed_ = true;
}

void StandAloneTranscript::beginHand(GameRunning& table) {
    inHand_ = true;
    nextHandAsked_ = false;
    out_ << "hand " << handsPlayed_ + 1 << "\n";
    seats_.clear();
    forEachSeat([&](const playerInfo* seat) {
        seats_[seat] = Seat{seat->hand, seat->coins};
        out_ << "  deal " << seatName(seat) << ": " << cardsText(seat->hand) << "\n";
    });
    // The counters are taken as a baseline, so only passes and bombs that come after this point
    // are reported.
    passes_ = table.passCount();
    bombs_ = gameData::sharedGameData()->bombCount;
    mover_ = table.currentPlayer();
    playerInfo* self = gameData::sharedGameData()->ownPlayer;
    if (trusteeship_ && self && !self->isTrusteeship) table.pressButton(kTrusteeshipButton);
}

void StandAloneTranscript::followHand(GameRunning& table) {
    forEachSeat([&](const playerInfo* seat) {
        Seat& last = seats_[seat];
        // The table empties the own hand display when a hand ends: those cards keep their count.
        const bool tookOff = seat->hand.size() != seat->pokerNum;
        const PokerList played = removedCards(last.hand, seat->hand);
        if (!played.empty() && !tookOff) out_ << "  " << seatName(seat) << ": " << playText(played) << "\n";
        last.hand = seat->hand;
    });
    // mover_ is still the player whose turn it was at the last call, so the pass is credited to
    // that seat. Updating it first would name the player who follows.
    if (table.passCount() > passes_ && mover_) out_ << "  " << seatName(mover_) << ": pass\n";
    passes_ = table.passCount();
    mover_ = table.currentPlayer();
    const std::int32_t bombs = gameData::sharedGameData()->bombCount;
    if (bombs > bombs_) {
        out_ << "  bomb " << bombs << ", " << bombs * TableRobots::kBombCharge << " coins a seat:";
        forEachSeat([&](const playerInfo* seat) {
            // Measured against the coins of the last call: 500 falling to 460 prints " -40", where
            // the minus comes from the number itself, and a gain gets an explicit "+".
            const int change = seat->coins - seats_[seat].coins;
            out_ << " " << seat->nickname << (change > 0 ? " +" : " ") << change;
        });
        out_ << "\n";
    }
    bombs_ = bombs;
    // Must stay behind the bomb lines, which need the coins from before the payment.
    forEachSeat([&](const playerInfo* seat) { seats_[seat].coins = seat->coins; });
}

void StandAloneTranscript::endHand() {
    inHand_ = false;
    ++handsPlayed_;
    out_ << "  result:";
    for (const GameOverLayer::Row& row : GameOverLayer::gameOverData) {
        if (row.nickname.empty()) continue;
        out_ << " " << row.nickname << (row.amount > 0 ? " +" : " ") << row.amount << " (" << row.cardsLeft
             << " left, " << row.coins << " coins);";
    }
    out_ << " odds " << GameOverLayer::gameOverData[0].multiple << "\n" << std::flush;
    // Once the last hand is counted, observe() also returns early, so frames still to come before
    // the loop stops print nothing.
    if (handsPlayed_ >= hands_) engine::Director::getInstance()->end();
}
