// The table in play and its result panel as the renderer draws them (written out with
// PDK_SCREENSHOT_DIR).
#include "support/ScreenPicture.h"
#include "support/TableFixture.h"
#include "table/ChatPop.h"

using testsupport::TableFixture;

namespace {

const char* const kOwnHand = "3 4 5 5 6 7 8 8 9 9 10 J Q A A 2";

class TablePicture : public TableFixture {
protected:
    testsupport::PictureClock clock;
};

// The dealt hand on the own turn: seat 1 led a straight and seat 2 beat it.
TEST_F(TablePicture, TheOwnTurnShowsTheHandAndTheOtherSeatsPlays) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 1);
    push({playFrame({1, cards::hand("3 4 5 6 7"), 11, 1, 0, 1, {}}),
          playFrame({2, cards::hand("6 7 8 9 10"), 11, 1, 0, 1, {}})});
    harness.advanceSeconds(3);  // the straight's effect and the rule's toast are over
    ASSERT_EQ(table()->currentPlayer(), own());
    EXPECT_EQ(table()->handNode()->getChildrenCount(), 16u);
    EXPECT_GE(testsupport::screenPicture("table-in-play"), 4u);
}

// The chat panel over the table in prepare, its phrases scrolled into place.
TEST_F(TablePicture, TheChatPanelShowsItsBarTabsAndPhrases) {
    enterTable();
    table()->pressButton(6);
    harness.advanceSeconds(1);
    ASSERT_NE(onTable<ChatPop>(), nullptr);
    EXPECT_GE(testsupport::screenPicture("table-chat"), 4u);
}

// Seat 1 goes out at once: the panel with the three rows, their amounts counted up.
TEST_F(TablePicture, TheResultPanelShowsTheThreeRows) {
    enterTable();
    playToResultPanel(kOwnHand);
    ASSERT_NE(table()->resultPanel(), nullptr);
    EXPECT_GE(testsupport::screenPicture("result-panel"), 4u);
}

}  // namespace
