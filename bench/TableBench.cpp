// The table in play with a 16-card own hand: one idle frame, one delivered play of another
// seat (with the own can-play probe), a hint press through the touch dispatcher, opening the
// chat panel with a full history, and a frame with a bomb's banner, shake and coin labels. There is no
// connection: the table's requests find none and are dropped.
#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/TouchDispatcher.h"
#include "model/MsgBuffer.h"
#include "net/CQZNetMsg.h"
#include "net/TreatyAnalysis.h"
#include "table/ChatPop.h"
#include "table/GameRunning.h"
#include "widgets/Global.h"
#include "ted.pb.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kOwnUser = 1;

std::string frameOf(int sub, const google::protobuf::MessageLite& message) {
    const std::string body = message.SerializeAsString();
    CNetClientHead head;
    head.iMsgLen = static_cast<std::uint32_t>(CNetClientHead::kSize + body.size());
    head.subCmd = static_cast<std::uint16_t>(sub);
    head.mainCmd = 103;
    std::string frame(head.iMsgLen, '\0');
    CQZNetMsg::writeHead(head, frame.data());
    frame.replace(CNetClientHead::kSize, body.size(), body);
    return frame;
}

void deliver(TreatyAnalysis* pump, int sub, const google::protobuf::MessageLite& message) {
    const std::string bytes = frameOf(sub, message);
    TreatyAnalysis::analysisDatagram(MsgBuffer(bytes.data(), static_cast<int>(bytes.size())));
    pump->updateTheData(0);
}

S_PDK_USER_INFO seat(int userId, int view) {
    S_PDK_USER_INFO info;
    info.set_user_id(static_cast<unsigned>(userId));
    info.set_sex(1);
    info.set_user_name("p" + std::to_string(userId));
    info.set_image_id("0");
    info.set_coins(2500);
    info.set_goldingot(0);
    info.set_is_vip(0);
    info.set_room_id(ROOM_MIDDLE);
    info.set_table_id(7);
    info.set_view_id(static_cast<unsigned>(view));
    info.set_position_id(1);
    info.set_age(20);
    info.set_win(0);
    info.set_fail(0);
    info.set_addr("");
    info.set_tel("");
    info.set_note("");
    return info;
}

Ans_S_PDK_POPCARDINFO play(int view, std::initializer_list<unsigned> cards, unsigned rest) {
    Ans_S_PDK_POPCARDINFO answer;
    answer.set_isallow(1);
    answer.set_istimeout(0);
    answer.set_isbomb(0);
    answer.set_rest_card_num(rest);
    answer.set_cardnum(static_cast<unsigned>(cards.size()));
    for (unsigned card : cards) answer.add_cbcarddata(card);
    answer.set_nooutcard_num(0);
    answer.set_view_id(static_cast<unsigned>(view));
    answer.set_nextview_id(static_cast<unsigned>((view + 1) % 3));
    answer.set_round(1);
    return answer;
}

// A table seated and dealt, in play with seat 2 to move; the own seat moves next.
class Table {
public:
    Table() {
        std::string pattern = (std::filesystem::temp_directory_path() / "table-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) engine::FileUtils::getInstance()->setWritablePath(pattern + "/");
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(800, 480);
        director->setDesignResolutionSize(800, 480);
        NetDataManagement::shareDateMange()->selfUserId = kOwnUser;
        gameData* game = gameData::sharedGameData();
        game->room_id = ROOM_MIDDLE;
        game->inTournament = true;  // no automatic start
        for (int view = 0; view < 3; ++view) Global::initPlayer(seat(kOwnUser + view, view));
        director->runWithScene(GameRunning::scene());
        director->mainLoopStep();
        table = GameRunning::running();
        pump = TreatyAnalysis::sharedTreatyAnalysis();

        Ans_S_PDK_USERCARDINFO deal;
        deal.set_wait_time(10);
        deal.set_card_time(30);
        deal.set_frist_card_time(30);
        // 3 4 5 5 6 7 8 8 9 9 10 J Q A A 2, suits in the high nibble.
        const unsigned hand[] = {0x33, 0x34, 0x35, 0x25, 0x36, 0x37, 0x38, 0x28, 0x39, 0x29, 0x3A, 0x3B, 0x3C, 0x31, 0x21, 0x02};
        deal.set_cardnum(16);
        for (unsigned card : hand) deal.add_cbcarddata(card);
        deliver(pump, 502, deal);
        for (int frame = 0; frame < 240; ++frame) director->mainLoopStep();
        S_PDK_DOINITGAME start;
        start.set_time(0);
        start.set_round(1);
        start.set_view_id(2);
        deliver(pump, 503, start);
        director->mainLoopStep();
    }

    GameRunning* table = nullptr;
    TreatyAnalysis* pump = nullptr;
};

Table& table() {
    static engine::LogCapture quiet;
    static Table made;
    return made;
}

void BM_IdleFrameInPlay(benchmark::State& state) {
    Table& t = table();
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) director->mainLoopStep();
    state.counters["hand"] = static_cast<double>(t.table->handNode()->getChildrenCount());
}
BENCHMARK(BM_IdleFrameInPlay);

// Seat 2 plays a single ten; the own seat probes its hand and gets the play buttons. The turn
// is then moved on to seat 2 again (untimed), so that each iteration starts alike.
void BM_OtherSeatPlay(benchmark::State& state) {
    Table& t = table();
    const Ans_S_PDK_POPCARDINFO ten = play(2, {0x0A}, 15);
    playerInfo* own = gameData::sharedGameData()->ownPlayer;
    bool probeFound = true;
    for (auto _ : state) {
        deliver(t.pump, 505, ten);
        state.PauseTiming();
        probeFound = probeFound && t.table->canPlay();
        t.table->setNextPlayerToPlay(own);
        t.table->setNextPlayerToPlay(t.table->getNextPlayer(own));
        state.ResumeTiming();
    }
    state.counters["canPlay"] = probeFound;
}
BENCHMARK(BM_OtherSeatPlay);

// A tap on the hint button, dispatched as a touch.
void BM_HintPress(benchmark::State& state) {
    Table& t = table();
    deliver(t.pump, 505, play(2, {0x0A}, 15));
    engine::Node* menu = t.table->getChildByTag(GameRunning::kPlayMenu);
    engine::Node* hint = menu ? menu->getChildByTag(GameRunning::kHintItem) : nullptr;
    if (!hint) {
        state.SkipWithError("no hint button");
        return;
    }
    const engine::Size size = hint->getContentSize();
    const engine::Vec2 centre = hint->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    for (auto _ : state) touches->simulateTap(centre);
}
BENCHMARK(BM_HintPress);

// The chat panel opened on the table with 20 history entries, and closed again (untimed).
void BM_OpenChatPanel(benchmark::State& state) {
    Table& t = table();
    ChatPop::getChatQueue();
    for (int i = 0; i < ChatPop::kHistoryLimit; ++i) ChatPop::addChatQueue({3, "p2:" + std::to_string(i)});
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        ChatPop* panel = ChatPop::getInstance();
        t.table->addChild(panel, 7);
        state.PauseTiming();
        panel->removeFromParent();
        ChatPop::releasePanel();
        director->mainLoopStep();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChatPanel);

// One frame while a bomb of seat 2 shows its banner, shakes the table and floats the payments;
// the bomb is played again (untimed) once its effects are over.
void BM_BombEffectsFrame(benchmark::State& state) {
    Table& t = table();
    Ans_S_PDK_PLAYBOMB payments;
    for (int view = 0; view < 3; ++view) {
        payments.add_view_id(static_cast<unsigned>(view));
        payments.add_get_coin(view == 2 ? 200 : -100);
        payments.add_actual_get_coin(view == 2 ? 200 : -100);
    }
    engine::Director* director = engine::Director::getInstance();
    int frames = 0;
    for (auto _ : state) {
        if (frames-- <= 0) {
            state.PauseTiming();
            deliver(t.pump, 505, play(2, {0x0D, 0x1D, 0x2D, 0x3D}, 12));
            deliver(t.pump, 507, payments);
            frames = 30;  // the banner's first second, the shake included
            state.ResumeTiming();
        }
        director->mainLoopStep();
    }
}
BENCHMARK(BM_BombEffectsFrame);

}  // namespace
