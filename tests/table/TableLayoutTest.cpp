#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "support/CaseNames.h"
#include "support/LayoutCheck.h"
#include "support/NodeSearch.h"
#include "support/TableFixture.h"
#include "table/CountDown.h"
#include "widgets/Global.h"

using testsupport::TableFixture;

namespace {

const char* const kOwnHand = "3 4 5 5 6 7 8 8 9 9 10 J Q A A 2";

// The card sprites of a node in the order of `cards`.
std::vector<engine::Node*> spritesOf(engine::Node* node, const PokerList& cards) {
    std::vector<engine::Node*> sprites;
    for (const _Poker& card : cards) sprites.push_back(node->getChildByTag(48 - Global::getPokerZOrder(card)));
    return sprites;
}

// A card sprite's rectangle in its parent (centred anchor, no rotation).
engine::Rect cardBox(const engine::Node* sprite) {
    const engine::Size size = sprite->getContentSize();
    const float w = size.width * sprite->getScaleX();
    const float h = size.height * sprite->getScaleY();
    return engine::Rect(sprite->getPositionX() - w / 2, sprite->getPositionY() - h / 2, w, h);
}

// The cards of `sprites`, children of one node, whose rank corner (the top `cornerHeight` of the
// `strip` wide band at the card's left edge) lies under a card drawn after it, one line each.
std::vector<std::string> coveredCorners(const engine::Node* node, const std::vector<engine::Node*>& sprites, float strip,
                                        float cornerHeight) {
    // Draw order: by z-order, then by insertion.
    std::vector<engine::Node*> drawn(node->getChildren().begin(), node->getChildren().end());
    std::stable_sort(drawn.begin(), drawn.end(), [](engine::Node* a, engine::Node* b) { return a->getZOrder() < b->getZOrder(); });
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const engine::Rect box = cardBox(sprites[i]);
        const engine::Rect corner(box.getMinX(), box.getMaxY() - cornerHeight, strip, cornerHeight);
        for (auto later = std::next(std::find(drawn.begin(), drawn.end(), sprites[i])); later != drawn.end(); ++later) {
            const engine::Rect other = cardBox(*later);
            if (other.getMinX() < corner.getMaxX() - 1 && other.getMaxX() > corner.getMinX() + 1 &&
                other.getMinY() < corner.getMaxY() - 1 && other.getMaxY() > corner.getMinY() + 1) {
                faults.push_back("card " + std::to_string(i) + ": corner at x " + std::to_string(corner.getMinX()) +
                                 " under the card at x " + std::to_string(other.getMinX()));
            }
        }
    }
    return faults;
}

std::size_t childrenTagged(const engine::Node* node, int tag) {
    return testsupport::countChildren(node, [tag](const engine::Node* child) { return child->getTag() == tag; });
}

}  // namespace

class TableLayoutTest : public TableFixture {
protected:
    // The centre of the own card at `index` in hand order, as the selection reckons it.
    engine::Vec2 ownCardCentre(std::size_t index) const {
        engine::Node* hand = table()->handNode();
        engine::Node* sprite = hand->getChildByTag(48 - Global::getPokerZOrder(*std::next(own()->hand.begin(), static_cast<long>(index))));
        return sprite->getPosition() + hand->getPosition();
    }
};

// Every card of the own hand shows its rank corner: the top of its uncovered strip (the card
// spacing wide from its left edge) lies under no card drawn after it; a tap there marks that
// card; and the table in play passes the layout check.
TEST_F(TableLayoutTest, EveryOwnCardShowsItsCornerAndATapThereMarksIt) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 0);
    engine::Node* hand = table()->handNode();
    const std::vector<engine::Node*> sprites = spritesOf(hand, own()->hand);
    ASSERT_EQ(hand->getChildrenCount(), 16u);
    for (engine::Node* sprite : sprites) ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(coveredCorners(hand, sprites, static_cast<float>(table()->spacing()), 30), std::vector<std::string>());
    EXPECT_TRUE(testsupport::layoutIsClean());
    for (const std::size_t i : {std::size_t{15}, std::size_t{7}, std::size_t{1}}) {
        const engine::Rect box = cardBox(sprites[i]);
        harness.tapAt(hand->getPosition() + engine::Vec2(box.getMinX() + 10, box.getMaxY() - 10));
    }
    EXPECT_EQ(cards::marked(own()->hand), "4 8 2");
}

struct FrameCase {
    float width, height;
    engine::Vec2 origin;
    int spacing;
    float handX;
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }
class FrameLayoutTest : public TableLayoutTest, public ::testing::WithParamInterface<FrameCase> {};

// Seats, card spacing and the dealt hand follow the visible origin of the device's frame.
TEST_P(FrameLayoutTest, SeatsAndHandFollowTheVisibleOrigin) {
    const FrameCase& c = GetParam();
    engine::Director::getInstance()->setFrameSize(c.width, c.height);
    const engine::Vec2 o = engine::Director::getInstance()->getVisibleOrigin();
    EXPECT_NEAR(o.x, c.origin.x, 0.01);
    EXPECT_NEAR(o.y, c.origin.y, 0.01);
    enterTable();
    EXPECT_EQ(own()->seatNode->getPosition(), engine::Vec2(o.x + 60, o.y + 210));
    EXPECT_EQ(seatAt(1)->seatNode->getPosition(), engine::Vec2(740 - o.x, 380 - o.y)) << "the next seat on the right";
    EXPECT_EQ(seatAt(2)->seatNode->getPosition(), engine::Vec2(o.x + 60, 380 - o.y));
    EXPECT_EQ(table()->spacing(), c.spacing);

    push({readyAnswer(0), readyAnswer(1), readyAnswer(2), dealFrame(cards::hand(kOwnHand))});
    harness.advanceSeconds(3);
    EXPECT_EQ(table()->handNode()->getChildrenCount(), 16u);
    EXPECT_FLOAT_EQ(table()->handNode()->getPositionX(), c.handX);
    EXPECT_FLOAT_EQ(table()->handNode()->getPositionY(), o.y + 68);
    const std::vector<engine::Node*> sprites = spritesOf(table()->handNode(), own()->hand);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        ASSERT_NE(sprites[i], nullptr);
        // The highest card on the left.
        EXPECT_FLOAT_EQ(sprites[i]->getPositionX(), static_cast<float>((15 - i) * c.spacing)) << "card " << i;
    }
}
// The toolbar handle (tag 9) slides the toolbar out above the visible top in 0.5 s and back; a
// press while it moves out sends it on out.
TEST_P(FrameLayoutTest, TheToolbarHandleSlidesTheToolbarOutAndBack) {
    const FrameCase& c = GetParam();
    engine::Director::getInstance()->setFrameSize(c.width, c.height);
    enterTable();
    engine::Node* toolbar =
        testsupport::findNode(table(), [](engine::Node* node) { return node->describe() == "gameRunning/toolsbar.png"; });
    ASSERT_NE(toolbar, nullptr);
    const float visibleTop = 480 - c.origin.y;
    const auto top = [toolbar] { return toolbar->getPositionY() + toolbar->getContentSize().height * (1 - toolbar->getAnchorPoint().y); };
    const auto bottom = [toolbar] { return toolbar->getPositionY() - toolbar->getContentSize().height * toolbar->getAnchorPoint().y; };
    EXPECT_NEAR(top(), visibleTop, 0.01) << "shown under the visible top";
    EXPECT_FLOAT_EQ(toolbar->getPositionX(), 400);

    table()->pressButton(9);
    harness.advanceSeconds(0.25);
    EXPECT_GT(bottom(), visibleTop - 60);
    EXPECT_LT(bottom(), visibleTop);
    table()->pressButton(9);  // still on its way out
    harness.advanceSeconds(0.6);
    EXPECT_NEAR(bottom(), visibleTop, 0.01) << "wholly above the visible top";
    EXPECT_FLOAT_EQ(toolbar->getPositionX(), 400);

    table()->pressButton(9);
    harness.advanceSeconds(0.6);
    EXPECT_NEAR(top(), visibleTop, 0.01) << "shown again";
    EXPECT_NEAR(bottom(), visibleTop - 60, 0.01);
}
INSTANTIATE_TEST_SUITE_P(Frames, FrameLayoutTest,
                         ::testing::Values(FrameCase{800, 480, {0, 0}, 46, 60}, FrameCase{854, 480, {0, 15.18f}, 46, 60},
                                           FrameCase{800, 600, {80, 0}, 36, 135}),
                         testsupport::PrintedName());

// During the deal animation and the doubling the cards cannot be picked; from the hand start on
// a tap on overlapping cards toggles only the first card in hand order under the finger.
TEST_F(TableLayoutTest, ATapTogglesTheFirstCardInHandOrderOnceTheHandHasStarted) {
    enterTable(8);
    push({readyAnswer(0), readyAnswer(1), readyAnswer(2), dealFrame(cards::hand(kOwnHand))});
    harness.advanceSeconds(1);
    harness.tapAt(engine::Vec2(105, 68));
    ASSERT_TRUE(framesUntil([] { return gameData::sharedGameData()->gameState.load() == g_s_double; }, 400));
    harness.tapAt(engine::Vec2(105, 68));
    EXPECT_EQ(cards::marked(own()->hand), "") << "not while dealing or doubling";

    push({handStartFrame(1, 0)});
    harness.advanceFrames(1);
    // Cards are 100 wide, 46 apart, the highest on the left, each lower one drawn over it.
    const engine::Vec2 highest = ownCardCentre(15);
    ASSERT_EQ(highest, engine::Vec2(60, 68));
    harness.tapAt(highest - engine::Vec2(40, 0));  // the 2's uncovered strip
    EXPECT_EQ(cards::marked(own()->hand), "2");
    EXPECT_FLOAT_EQ(spritesOf(table()->handNode(), own()->hand)[15]->getPositionY(), 15) << "lifted";
    harness.tapAt(highest + engine::Vec2(30, 0));  // on the ace drawn over the 2: the first in hand order
    EXPECT_EQ(cards::marked(own()->hand), "A 2");
    harness.tapAt(highest - engine::Vec2(40, 0));
    EXPECT_EQ(cards::marked(own()->hand), "A");
    EXPECT_FLOAT_EQ(spritesOf(table()->handNode(), own()->hand)[15]->getPositionY(), 0) << "lowered again";
}

// A slide above the hand drops the lifted cards; one that ends on the hand does not.
TEST_F(TableLayoutTest, ASlideAboveTheHandDropsTheLiftedCards) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 0);
    // The highest card's own strip lies left of the card drawn over it.
    const engine::Vec2 lastCard = ownCardCentre(15) - engine::Vec2(40, 0);
    harness.tapAt(ownCardCentre(0));
    harness.tapAt(lastCard);
    ASSERT_EQ(cards::marked(own()->hand), "3 2");
    slide(engine::Vec2(300, 300), engine::Vec2(500, 320));
    EXPECT_EQ(cards::marked(own()->hand), "");
    for (engine::Node* sprite : spritesOf(table()->handNode(), own()->hand)) EXPECT_FLOAT_EQ(sprite->getPositionY(), 0);

    harness.tapAt(lastCard);
    slide(engine::Vec2(300, 300), engine::Vec2(300, 200));  // ends on the buttons' row, above 140
    EXPECT_EQ(cards::marked(own()->hand), "");
    harness.tapAt(lastCard);
    slide(engine::Vec2(200, 300), engine::Vec2(210, 138));  // over no card
    EXPECT_EQ(cards::marked(own()->hand), "2") << "ended below the line: kept";
}

// Another seat's straight fans out from -22.5 degrees in steps of 45 / 5 and closes up, from its
// highest card.
TEST_F(TableLayoutTest, AStraightFansOut) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 2);
    const PokerList straight = cards::hand("3 4 5 6 7");
    push({playFrame({2, straight, 11, 1, 0, 1, {}})});
    harness.advanceSeconds(0.3);
    const std::vector<engine::Node*> sprites = spritesOf(table()->playedNode(seatAt(2)), straight);
    // Laid out from the highest card down: the 7 first.
    const float angles[] = {13.5f, 4.5f, -4.5f, -13.5f, -22.5f};
    const float xs[] = {75, 62, 50, 37, 25};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        ASSERT_NE(sprites[i], nullptr);
        EXPECT_FLOAT_EQ(sprites[i]->getRotation(), angles[i]) << "card " << i;
        EXPECT_FLOAT_EQ(sprites[i]->getPositionX(), xs[i]) << "card " << i;
    }
}

struct TriplePlay {
    const char* cards;
    std::vector<float> xs;
    std::vector<float> angles;
};
void PrintTo(const TriplePlay& c, std::ostream* os) { *os << "cards " << c.cards; }
class TriplePlayTest : public TableLayoutTest, public ::testing::WithParamInterface<TriplePlay> {};

// A triple fans out -20, 0, 20 degrees at x 0 from its highest card; its kickers lie at 75 and
// 100, the higher first.
TEST_P(TriplePlayTest, FansTheTripleAndLaysTheKickers) {
    const TriplePlay& c = GetParam();
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 2);
    const PokerList play = cards::hand(c.cards);
    push({playFrame({2, play, static_cast<unsigned>(16 - play.size()), 1, 0, 1, {}})});
    harness.advanceSeconds(0.3);
    const std::vector<engine::Node*> sprites = spritesOf(table()->playedNode(seatAt(2)), play);
    ASSERT_EQ(sprites.size(), c.xs.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        ASSERT_NE(sprites[i], nullptr);
        EXPECT_FLOAT_EQ(sprites[i]->getPositionX(), c.xs[i]) << "card " << i;
        EXPECT_FLOAT_EQ(sprites[i]->getRotation(), c.angles[i]) << "card " << i;
    }
}
INSTANTIATE_TEST_SUITE_P(Plays, TriplePlayTest,
                         ::testing::Values(TriplePlay{"3 9 9 9", {75, 0, 0, 0}, {0, 20, 0, -20}},
                                           TriplePlay{"3 4 9 9 9", {100, 75, 0, 0, 0}, {0, 0, 20, 0, -20}},
                                           TriplePlay{"9 9 9", {0, 0, 0}, {20, 0, -20}}),
                         testsupport::PrintedName());

// At the end of a hand each seat's cards left lie face up at its seat from the highest card
// down, 20 apart: another seat's in rows of eight, the second row below the first; the own
// seat's in one row centred on the desk. Every rank corner shows.
TEST_F(TableLayoutTest, TheCardsLeftLieFaceUpAtEachSeat) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 1);
    struct SeatCards {
        int userId;
        const char* cards;
        engine::Vec2 node;
        std::vector<engine::Vec2> places;  // in hand order, the lowest card first
    };
    const float row2 = 30 - 0.6f * 135;
    const SeatCards seats[] = {
        {kRight, "3 4 5 6 7 8 9 10 J Q K A", {490, 330},
         {{60, row2}, {40, row2}, {20, row2}, {0, row2}, {140, 0}, {120, 0}, {100, 0}, {80, 0}, {60, 0}, {40, 0}, {20, 0}, {0, 0}}},
        {kLeft, "5 9 9 K 2", {150, 330}, {{80, 0}, {60, 0}, {40, 0}, {20, 0}, {0, 0}}},
        {login.userId, "4 8 A", {380, 180}, {{40, 0}, {20, 0}, {0, 0}}},
    };
    std::vector<ResultRow> rows;
    for (const SeatCards& seat : seats) {
        const PokerList left = cards::hand(seat.cards);
        rows.push_back({seat.userId, 2400, -100, static_cast<unsigned>(left.size()), 0, left});
    }
    push({resultFrame({rows[0], rows[1], rows[2]})});
    ASSERT_EQ(game()->gameState.load(), g_s_over);
    for (const SeatCards& seat : seats) {
        SCOPED_TRACE(seat.cards);
        const playerInfo* player = seat.userId == login.userId ? own() : seatAt(seat.userId == kRight ? 1 : 2);
        engine::Node* played = table()->playedNode(player);
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(played->getPosition(), seat.node);
        const std::vector<engine::Node*> sprites = spritesOf(played, cards::hand(seat.cards));
        ASSERT_EQ(played->getChildrenCount(), seat.places.size());
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            ASSERT_NE(sprites[i], nullptr) << "card " << i;
            EXPECT_EQ(sprites[i]->getPosition(), seat.places[i]) << "card " << i;
            EXPECT_FLOAT_EQ(sprites[i]->getScale(), 0.6f);
        }
        EXPECT_EQ(coveredCorners(played, sprites, 20, 18), std::vector<std::string>());
    }
    EXPECT_TRUE(testsupport::layoutIsClean());
}

// The doubling buttons and clocks are built once per deal.
TEST_F(TableLayoutTest, TheDoublingButtonsAndClocksAppearOnce) {
    enterTable(8);
    push({readyAnswer(0), readyAnswer(1), readyAnswer(2), dealFrame(cards::hand(kOwnHand))});
    ASSERT_TRUE(framesUntil([] { return gameData::sharedGameData()->gameState.load() == g_s_double; }, 400));
    harness.advanceSeconds(2);
    EXPECT_EQ(childrenTagged(table(), GameRunning::kDoubleMenu), 1u);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kDoubleMenu)->getChildrenCount(), 4u);
    for (int view = 0; view < 3; ++view) {
        EXPECT_EQ(childrenTagged(table(), GameRunning::kSeatClock + view), 1u) << "view " << view;
        EXPECT_EQ(table()->getChildByTag(GameRunning::kSeatClock + view)->isVisible(), view == 0);
    }
}

// A deal's wait of 2^31 seconds or more gives the doubling clocks the largest count an int holds.
TEST_F(TableLayoutTest, ADealsWaitPastTheSignedRangeHoldsTheDoublingClocksAtTheTop) {
    enterTable(8);
    push({readyAnswer(0), readyAnswer(1), readyAnswer(2), dealFrame(cards::hand(kOwnHand), 2147483648u)});
    ASSERT_TRUE(framesUntil([] { return gameData::sharedGameData()->gameState.load() == g_s_double; }, 400));
    auto* clock = dynamic_cast<CountDown*>(table()->getChildByTag(GameRunning::kSeatClock + 0));
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isVisible());
    auto* digits = testsupport::findOfType<engine::LabelAtlas>(clock);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getString(), "2147483647");
    harness.advanceSeconds(2);
    EXPECT_EQ(clock->getCountDownTime(), 2147483645);  // and it counts down from there
}

// A seat's VIP badge sits at the bottom right of its head panel; levels outside 1-9 show none.
TEST_F(TableLayoutTest, VipBadges) {
    S_PDK_USER_INFO right = seat(kRight, 1);
    right.set_vip_level(9);
    S_PDK_USER_INFO left = seat(kLeft, 2);
    left.set_vip_level(12);
    enterTableWith(seatingOf({ownSeat(), right, left}));
    auto badgeOf = [](const playerInfo* player) { return testsupport::childContainingText(player->seatNode, "rankAndTask/v"); };
    engine::Node* badge = badgeOf(seatAt(1));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->describe(), "rankAndTask/v9.png");
    EXPECT_EQ(badge->getAnchorPoint(), engine::Vec2(1, 0));
    EXPECT_EQ(badge->getPosition(), engine::Vec2(seatAt(1)->seatNode->getContentSize().width, 0));
    EXPECT_EQ(badgeOf(seatAt(2)), nullptr);
    EXPECT_EQ(badgeOf(own()), nullptr) << "level 0";
}
