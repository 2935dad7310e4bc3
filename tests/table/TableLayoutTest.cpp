#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "support/CaseNames.h"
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
        EXPECT_FLOAT_EQ(sprites[i]->getPositionX(), static_cast<float>(i * c.spacing)) << "card " << i;
    }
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
    // Cards are 100 wide, 46 apart: (105, 68) lies on the first three.
    const engine::Vec2 first = ownCardCentre(0);
    ASSERT_EQ(first, engine::Vec2(60, 68));
    harness.tapAt(first + engine::Vec2(45, 0));
    EXPECT_EQ(cards::marked(own()->hand), "3");
    EXPECT_FLOAT_EQ(spritesOf(table()->handNode(), own()->hand)[0]->getPositionY(), 15) << "lifted";
    harness.tapAt(first + engine::Vec2(80, 0));  // past the first card: the second is the first under it
    EXPECT_EQ(cards::marked(own()->hand), "3 4");
    harness.tapAt(first + engine::Vec2(45, 0));
    EXPECT_EQ(cards::marked(own()->hand), "4");
    EXPECT_FLOAT_EQ(spritesOf(table()->handNode(), own()->hand)[0]->getPositionY(), 0) << "lowered again";
}

// A slide above the hand drops the lifted cards; one that ends on the hand does not.
TEST_F(TableLayoutTest, ASlideAboveTheHandDropsTheLiftedCards) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 0);
    // The last card's own strip lies right of the card before it.
    const engine::Vec2 lastCard = ownCardCentre(15) + engine::Vec2(45, 0);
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

// Another seat's straight fans out from -22.5 degrees in steps of 45 / 5 and closes up.
TEST_F(TableLayoutTest, AStraightFansOut) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 2);
    const PokerList straight = cards::hand("3 4 5 6 7");
    push({playFrame({2, straight, 11, 1, 0, 1, {}})});
    harness.advanceSeconds(0.3);
    const std::vector<engine::Node*> sprites = spritesOf(table()->playedNode(seatAt(2)), straight);
    const float angles[] = {-22.5f, -13.5f, -4.5f, 4.5f, 13.5f};
    const float xs[] = {25, 37, 50, 62, 75};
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

// A triple fans out -20, 0, 20 degrees at x 0; its kickers lie at 75 and 100.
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
                         ::testing::Values(TriplePlay{"3 9 9 9", {75, 0, 0, 0}, {0, -20, 0, 20}},
                                           TriplePlay{"3 4 9 9 9", {75, 100, 0, 0, 0}, {0, 0, -20, 0, 20}},
                                           TriplePlay{"9 9 9", {0, 0, 0}, {-20, 0, 20}}),
                         testsupport::PrintedName());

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
