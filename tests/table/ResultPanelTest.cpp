/*
 * Drives a table through one finished hand and checks the result panel that follows: its three
 * rows, its tournament layout and the text its share button hands to the host. A test first enters
 * the table, sets any room or tournament fields, then calls one of the fixture's result helpers,
 * which pushes the server frames and advances virtual time until the panel exists. The free
 * functions find nodes on that panel by type and position, so they depend on its layout. Share
 * tests tap the button and read back what the recording host was called with.
 */
#include "core/Util.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "support/CaseNames.h"
#include "support/NodeSearch.h"
#include "support/TableFixture.h"
#include "table/GameOverLayer.h"
#include "tournament/PlaygroundManage.h"
#include "widgets/trendsNum.h"

#include <climits>
#include <cstring>

using testsupport::TableFixture;

namespace {

// Sixteen cards, the same number the own row reports as left, so the hand agrees with a result in
// which this seat played nothing.
const char* const kOwnHand = "3 4 5 5 6 7 8 8 9 9 10 J Q A A 2";

engine::Node* panelSprite(GameOverLayer* panel) { return panel->getChildByTag(GameOverLayer::kPanelTag); }

// The rows' box on the panel sprite.
engine::Node* rowsBox(GameOverLayer* panel) { return testsupport::childOfType<engine::LayerColor>(panelSprite(panel)); }

// The children of the rows' box on row `row` (0-2), left to right.
std::vector<engine::Node*> rowCells(GameOverLayer* panel, int row) {
    // Rows are told apart by height alone: row 0 sits at y = 135, row 1 at 80 and row 2 at 25. The
    // comparison is exact, so moving the rows in the layout leaves this list empty. LayerColor
    // children at the same height are skipped, which keeps the indexes on name, cards and amount.
    std::vector<engine::Node*> cells;
    for (engine::Node* child : rowsBox(panel)->getChildren()) {
        if (child->getPositionY() == 135 - 55 * row && !dynamic_cast<engine::LayerColor*>(child)) cells.push_back(child);
    }
    // Sorting by x makes index 0 the name, 1 the cards left and 2 the amount, whatever order the
    // children were added in.
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->getPositionX() < b->getPositionX(); });
    return cells;
}

}  // namespace

// The helpers here expect the table to have been entered already. Those that assert return void,
// because a fatal googletest assertion can only be used in a void function.
class ResultPanelTest : public TableFixture {
protected:
    // A hand lost to seat 1 with these result rows, then the panel.
    void resultPanelWith(std::initializer_list<ResultRow> rows) {
        dealAndStart(cards::hand(kOwnHand), 1);
        push({playFrame({1, cards::hand("3 4 5 6 7 8 9 10 J Q K A 2"), 0, 1, 0, 1, {}})});
        push({resultFrame(rows)});
        // The panel comes up some time after the result frame, so time has to pass before it can
        // be looked up.
        harness.advanceSeconds(3.7);
        ASSERT_NE(table()->resultPanel(), nullptr);
    }
    // The own user is always the middle row, between a winner of 100 and a loser of 100. Tests
    // rely on that order: row 0 is the right seat, row 1 the own one, row 2 the left one. Only the
    // own amount varies, so the three need not add up to zero.
    void ownResult(int amount) {
        resultPanelWith({{kRight, 2600, 100, 0, 0, {}}, {login.userId, 2500, amount, 16, 0, {}}, {kLeft, 2300, -100, 16, 0, {}}});
    }
    // Gives the first argument of the latest share call, or an empty string when there was none.
    // That differs from "0", which is a text really shared.
    std::string sharedText() {
        const auto calls = harness.host().callsTo("startShareActivityNew");
        return calls.empty() ? std::string() : std::get<std::string>(calls.back().args.at(0));
    }
};

struct NameCase {
    const char* nickname;
    const char* shown;
};
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << "nickname of " << std::strlen(c.nickname) << " bytes " << c.nickname;
}
// The table fixture is not itself parameterised, so the parameter interface is mixed in beside it.
class ResultNameTest : public ResultPanelTest, public ::testing::WithParamInterface<NameCase> {};

// A nickname longer than 8 characters shows its first 8 and "…"; 8 characters are shown whole.
TEST_P(ResultNameTest, ShowsEightCharacters) {
    const NameCase& c = GetParam();
    S_PDK_USER_INFO right = seat(kRight, 1);
    right.set_user_name(c.nickname);
    // The nickname under test belongs to the right seat, which the result puts in row 0.
    enterTableWith(seatingOf({ownSeat(), right, seat(kLeft, 2)}));
    ownResult(-100);
    const std::vector<engine::Node*> cells = rowCells(table()->resultPanel(), 0);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->describe(), c.shown);
}
// Lengths of 8 and 9 characters are tried in Chinese and in ASCII, then 9 mixed. Counting bytes
// would fail here: eight Chinese characters already take 24 bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(Names, ResultNameTest,
                         ::testing::Values(NameCase{"甲乙丙丁戊己庚辛", "甲乙丙丁戊己庚辛"},
                                           NameCase{"子丑寅卯辰巳午未申", "子丑寅卯辰巳午未…"},
                                           NameCase{"abcdefgh", "abcdefgh"}, NameCase{"abcdefghi", "abcdefgh…"},
                                           NameCase{"ab甲乙cd丙丁e", "ab甲乙cd丙丁…"}),
                         testsupport::PrintedName());

// Rows: the cards left, the amount's digits and sign (a gain of 0 counts with the plus sign),
// the own row marked; the multiple badge and the loss title.
TEST_F(ResultPanelTest, RowsShowCardsAmountsAndSigns) {
    enterTable();
    ownResult(0);
    GameOverLayer* panel = table()->resultPanel();
    const std::vector<engine::Node*> own = rowCells(panel, 1);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0]->describe(), "小明");
    EXPECT_EQ(own[1]->describe(), "16");
    EXPECT_EQ(own[0]->getColor(), (engine::Color3B{255, 243, 1}));
    auto* amount = dynamic_cast<trendsNum*>(own[2]);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getTexture()->getFileName(), "gameOver/num1.png");
    EXPECT_NE(testsupport::withText(amount, "gameOver/jia.png"), nullptr);
    EXPECT_EQ(amount->describe(), "0");

    // The sign is a separate picture on the number, so a loss of 100 ends up described as "100",
    // without a minus.
    auto* loss = dynamic_cast<trendsNum*>(rowCells(panel, 2).at(2));
    ASSERT_NE(loss, nullptr);
    EXPECT_EQ(loss->getTexture()->getFileName(), "gameOver/num2.png");
    EXPECT_NE(testsupport::withText(loss, "gameOver/jian.png"), nullptr);
    EXPECT_NE(rowCells(panel, 2).at(0)->getColor(), (engine::Color3B{255, 243, 1}));
    // Long enough for the count to finish, yet short of the panel's own end:
    // RowsAreClearedByEachResult finds it gone after 9 seconds. The node pointers taken above are
    // still used below.
    harness.advanceSeconds(8);
    EXPECT_EQ(loss->describe(), "100") << "counted up to the loss";

    EXPECT_NE(testsupport::withText(panelSprite(panel), "gameOver/odds.png"), nullptr);
    EXPECT_NE(testsupport::withText(panelSprite(panel), "noDouble.png"), nullptr);
    EXPECT_NE(testsupport::withText(panelSprite(panel), "gameOver/lost.png"), nullptr);
    EXPECT_NE(harness.findByText("再来一局"), nullptr);
    EXPECT_NE(harness.findByText("金币"), nullptr);
}

// Each hand result starts from empty rows: a result of two rows leaves the third empty.
TEST_F(ResultPanelTest, RowsAreClearedByEachResult) {
    enterTable();
    ownResult(-100);
    // Shows that the third row was really filled; otherwise finding it empty later would prove
    // nothing.
    ASSERT_EQ(GameOverLayer::gameOverData[2].userId, kLeft);
    // The first panel has to be gone, so that the one found afterwards belongs to the second
    // result.
    harness.advanceSeconds(9);
    ASSERT_EQ(table()->resultPanel(), nullptr);
    resultPanelWith({{kRight, 2700, 100, 0, 0, {}}, {login.userId, 2400, -100, 16, 0, {}}});
    EXPECT_EQ(GameOverLayer::gameOverData[2].userId, 0);
    EXPECT_EQ(GameOverLayer::gameOverData[2].nickname, "");
    EXPECT_EQ(GameOverLayer::gameOverData[2].amount, 0);
    EXPECT_EQ(rowCells(table()->resultPanel(), 2).at(0)->describe(), "");
}

// A tournament table: no "再来一局", the share button in the middle, points, no multiple badge.
TEST_F(ResultPanelTest, TournamentLayout) {
    enterTable();
    // Set before the result arrives, since the panel's layout depends on it.
    game()->inTournament = true;
    ownResult(-100);
    GameOverLayer* panel = table()->resultPanel();
    EXPECT_EQ(harness.findByText("再来一局"), nullptr);
    engine::Node* share = harness.findByText("分享给好友");
    ASSERT_NE(share, nullptr);
    // The node found holds the text; its parent is the one placed on the panel, so the parent's x
    // is compared with half the panel's width.
    EXPECT_FLOAT_EQ(share->getParent()->getPositionX(), panelSprite(panel)->getContentSize().width / 2);
    EXPECT_NE(harness.findByText("分数"), nullptr);
    EXPECT_EQ(harness.findByText("金币"), nullptr);
    EXPECT_EQ(testsupport::withText(panelSprite(panel), "gameOver/odds.png"), nullptr);
}

struct ShareCase {
    int room;
    bool tournament;
    int amount;
    const char* text;
};
// The amount is widened before it is negated, because -INT_MIN does not fit in an int; it prints
// as 2147483648.
void PrintTo(const ShareCase& c, std::ostream* os) {
    *os << "room " << c.room << (c.tournament ? " tournament" : "") << (c.amount < 0 ? " loss " : " gain ")
        << (c.amount < 0 ? -static_cast<long long>(c.amount) : c.amount);
}
class ShareTextTest : public ResultPanelTest, public ::testing::WithParamInterface<ShareCase> {};

// The share text by the own amount, the room's name (a tournament's match title, "0" outside
// the list) and the unit; amounts in full, whatever their size.
TEST_P(ShareTextTest, TellsTheOwnResult) {
    const ShareCase& c = GetParam();
    PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    // The manager is a shared instance, so titles from an earlier test are dropped first. The list
    // then holds two: room 100 means the first, 101 the second, and 102 falls outside it and gives
    // "0".
    manager->matchInfo.Clear();
    manager->matchInfo.add_match_info()->set_match_title("日赛");
    manager->matchInfo.add_match_info()->set_match_title("周赛");
    enterTable();
    game()->inTournament = c.tournament;
    game()->room_id = c.room;
    ownResult(c.amount);
    ASSERT_TRUE(harness.tap(harness.findByText("分享给好友")));
    EXPECT_EQ(sharedText(), c.text);
    EXPECT_TRUE(game()->isInTwoPage);
}
// A gain, a zero and a loss have their own wording, and zero names no amount. The INT_MIN row
// expects 2147483648, one more than an int can hold, so the text cannot come from negating the
// int. Tournament rows count in "分数" instead of "金币".
INSTANTIATE_TEST_SUITE_P(
    Results, ShareTextTest,
    ::testing::Values(ShareCase{2, false, 300, "小伙伴们，我在Kelvaro中级场人品爆发，赢了300金币，大家快来玩吧！"},
                      ShareCase{4, false, 0, "小伙伴们，我在Kelvaro土豪场运气平平，没输没赢，大家快来玩吧！"},
                      ShareCase{0, false, -200, "小伙伴们，我在Kelvaro新手场手气不顺，输了200金币，大家快来帮我复仇吧！"},
                      ShareCase{2, false, INT_MIN,
                                "小伙伴们，我在Kelvaro中级场手气不顺，输了2147483648金币，大家快来帮我复仇吧！"},
                      ShareCase{2, false, INT_MAX, "小伙伴们，我在Kelvaro中级场人品爆发，赢了2147483647金币，大家快来玩吧！"},
                      ShareCase{101, true, 50, "小伙伴们，我在Kelvaro周赛人品爆发，赢了50分数，大家快来玩吧！"},
                      ShareCase{102, true, 50, "小伙伴们，我在Kelvaro0人品爆发，赢了50分数，大家快来玩吧！"}),
                         testsupport::PrintedName());

// A match title that runs past the 100 bytes is cut before a character, never through one.
TEST_F(ResultPanelTest, ALongShareTextIsCutAtACharacter) {
    // The single "A" makes the cut land inside a character. In GBK the fixed beginning takes 21
    // bytes, so with 2-byte characters alone 39 of them would end exactly at 99.
    std::string title = "A";
    for (int i = 0; i < 60; ++i) title += "赛";
    PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    manager->matchInfo.Clear();
    manager->matchInfo.add_match_info()->set_match_title(title);
    enterTable();
    game()->inTournament = true;
    game()->room_id = 100;
    ownResult(50);
    ASSERT_TRUE(harness.tap(harness.findByText("分享给好友")));
    // Sizes are compared in GBK, where a Chinese character takes 2 bytes: 21 for the beginning, 1
    // for the "A" and 38 × 2 = 76 make 98. A 39th character would need bytes 99 and 100.
    const std::string gbk = Util::u2a(sharedText());
    EXPECT_EQ(gbk.size(), 98u) << "99 bytes would split a character";
    std::string expected = "小伙伴们，我在KelvaroA";
    for (int i = 0; i < 38; ++i) expected += "赛";
    EXPECT_EQ(sharedText(), expected);
}

// Without an own row the text is "0"; the panel still closes.
TEST_F(ResultPanelTest, NoOwnRowSharesZero) {
    enterTable();
    resultPanelWith({{kRight, 2600, 100, 0, 0, {}}, {kLeft, 2300, -100, 16, 0, {}}});
    ASSERT_TRUE(harness.tap(harness.findByText("分享给好友")));
    EXPECT_EQ(sharedText(), "0");
    // Half a second is far less than the panel stays up untouched, so its absence here comes from
    // the tap.
    harness.advanceSeconds(0.5);
    EXPECT_EQ(table()->resultPanel(), nullptr);
}
