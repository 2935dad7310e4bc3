/*
 * Keeps how many cards of each face were played, in 18 counters indexed by the card's num, and
 * drives the strip that displays them. Counts grow card by card or are replaced from a list of
 * remaining cards; neither redraws the strip, so refresh has to follow. The strip is made at the
 * first toggle and from then on only shown or hidden.
 */
#include "table/CardCounter.h"

#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sprite.h"
#include "table/NoAd.h"
#include "widgets/Global.h"
#include "widgets/MessageTip.h"

#include <algorithm>

namespace {

constexpr int kStripZ = 3;
constexpr int kSignZ = 3;

}  // namespace

bool CardCounter::shown() const { return panel_ && panel_->isVisible(); }

void CardCounter::count(const PokerList& cards) {
    for (const _Poker& card : cards) {
        // A num outside 0 to 17 is skipped, as it would index past the array.
        if (card.num >= 0 && card.num < static_cast<int>(played_.size())) ++played_[static_cast<std::size_t>(card.num)];
    }
}

void CardCounter::takeRemaining(const unsigned char* remaining) {
    for (std::size_t face = 0; face < played_.size(); ++face) {
        // Overwrites the old count: with 1 card left, face 5 becomes 3 played; with 2 left, face
        // 14 becomes 1.
        const int left = remaining[face];
        int full = 4;
        if (face == 14) full = 3;
        if (face == 15) full = 1;
        // Jokers are not in the pack; a count beyond the face's cards plays nothing.
        played_[face] = face >= 16 ? 0 : std::clamp(full - left, 0, full);
    }
}

void CardCounter::refresh() {
    // A hidden strip is updated too.
    if (panel_) panel_->update(played_);
}

void CardCounter::toggle(engine::Node* table, const std::array<int, 18>& counters, float y) {
    if (!panel_) {
        panel_ = NoAd::create(&counters);
        if (!panel_) return;
        panel_->setPosition(600, y);
        panel_->update(counters);
        table->addChild(panel_, kStripZ);
        MessageTip::sharedMessageTip()->setString(Util::a2u("记牌器可以自由拖动哦"));
        engine::Sprite* sign = Global::getSign(1, false);
        if (!sign) return;
        sign->setPosition(panel_->getPosition());
        // The sign waits 1.5 seconds, glides for one and removes itself, so no pointer to it is
        // kept.
        sign->runAction(engine::Sequence::create(engine::DelayTime::create(1.5f), engine::MoveTo::create(1.0f, engine::Vec2(400, 240)),
                                                 engine::RemoveSelf::create()));
        table->addChild(sign, kSignZ);
        return;
    }
    if (panel_->isVisible()) {
        panel_->setVisible(false);
    } else {
        panel_->update(counters);
        panel_->setVisible(true);
    }
}

void CardCounter::hide() {
    if (panel_) panel_->setVisible(false);
}
