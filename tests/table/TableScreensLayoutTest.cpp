// The table in each state the player sees, at the window widths whose layout differs (the chat
// panel and the broadcast band lay out by the window's width), checked for texts and images that
// cannot be read or reached.
#include "core/NetDataManagement.h"
#include "support/CaseNames.h"
#include "support/LayoutCheck.h"
#include "support/TableFixture.h"
#include "table/Bankruptcy.h"
#include "table/ChatPop.h"
#include "table/GameInTask.h"
#include "table/NetPlayer.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

const char* const kOwnHand = "3 4 5 5 6 7 8 8 9 9 10 J Q A A 2";

struct TableState;

class TableScreens : public testsupport::TableFixture, public ::testing::WithParamInterface<TableState> {
public:
    TableScreens();
    using TableFixture::table;

    void prepare() { enterTable(); }
    // The own turn with the sixteen dealt cards: seat 1 led a straight and seat 2 beat it.
    void ownTurn() {
        enterTable();
        dealAndStart(cards::hand(kOwnHand), 1);
        push({playFrame({1, cards::hand("3 4 5 6 7"), 11, 1, 0, 1, {}}),
              playFrame({2, cards::hand("6 7 8 9 10"), 11, 1, 0, 1, {}})});
        harness.advanceSeconds(3);  // the straight's effect and the rule's toast are over
    }
    void chatPanel() {
        enterTable();
        table()->pressButton(6);
        harness.advanceFrames(6);  // the phrase view scrolls into place
        ASSERT_NE(onTable<ChatPop>(), nullptr);
    }
    // The history's top row, beside the close button, holds the longest horn line.
    void chatPanelWithLongLine() {
        ChatPop::getChatQueue();
        ChatPop::addChatQueue({2, "小明:好好好好好好好好好好好好好好好好好好好好好好好好好好好好好好好好"});
        chatPanel();
    }
    void playerCard() {
        enterTable();
        ASSERT_TRUE(harness.tap(seatAt(1)->seatNode));
        harness.advanceSeconds(0.6);  // slid in
        ASSERT_NE(onTable<NetPlayer>(), nullptr);
    }
    void taskPanel() {
        enterTable();
        dealAndStart(cards::hand(kOwnHand), 1);
        table()->pressButton(GameRunning::kTaskButton);
        ASSERT_NE(onTable<GameInTask>(), nullptr);
    }
    void timeBox() {
        enterTable();
        dealAndStart(cards::hand(kOwnHand), 1);
        table()->pressButton(GameRunning::kTimeBoxItem);
    }
    void resultPanel() {
        enterTable();
        playToResultPanel(kOwnHand);
        ASSERT_NE(table()->resultPanel(), nullptr);
    }
    void reliefNotice() {
        NetDataManagement::shareDateMange()->loginRecord.body.min_inroom_coin[0] = 1000;
        enterTable();
        game()->room_id = 4;
        dealAndStart(cards::hand(kOwnHand), 0);
        Ans_S_PDK_GOBROKE relief;
        relief.set_countnum(1);
        relief.set_countnummax(3);
        relief.set_coin(2000);
        push({testsupport::FakeGameServer::messageFrame(515, 103, relief)});
        push({resultFrame({{login.userId, 900, -1600, 0, 0, {}}, {kRight, 3000, 800, 3, 0, {}}, {kLeft, 3000, 800, 3, 0, {}}})});
        ASSERT_TRUE(framesUntil([this] { return onTable<Bankruptcy>() != nullptr; }, 300));
        harness.advanceSeconds(1);
    }
};

struct TableState {
    const char* name;
    int width, height;
    std::function<void(TableScreens&)> open;
};

void PrintTo(const TableState& state, std::ostream* out) { *out << state.name << " at " << state.width; }

TableScreens::TableScreens() {
    window.width = GetParam().width;
    window.height = GetParam().height;
}

const TableState kTableStates[] = {
    {"prepare", 800, 480, &TableScreens::prepare},
    {"the own turn", 800, 480, &TableScreens::ownTurn},
    {"the chat panel", 800, 480, &TableScreens::chatPanel},
    {"the chat panel", 480, 320, &TableScreens::chatPanel},
    {"the chat panel with a long line", 800, 480, &TableScreens::chatPanelWithLongLine},
    {"the chat panel with a long line", 480, 320, &TableScreens::chatPanelWithLongLine},
    {"the player card", 800, 480, &TableScreens::playerCard},
    {"the task panel", 800, 480, &TableScreens::taskPanel},
    {"the time box", 800, 480, &TableScreens::timeBox},
    {"the result panel", 800, 480, &TableScreens::resultPanel},
    {"the relief notice", 800, 480, &TableScreens::reliefNotice},
};

TEST_P(TableScreens, EverythingIsOnScreenAndUncovered) {
    GetParam().open(*this);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(testsupport::layoutIsClean());
}

INSTANTIATE_TEST_SUITE_P(States, TableScreens, ::testing::ValuesIn(kTableStates), testsupport::PrintedName());

}  // namespace
