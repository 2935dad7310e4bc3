#pragma once

#include "core/gameData.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"
#include "model/Poker.h"
#include "net/TreatyAnalysis.h"
#include "support/CardNotation.h"
#include "support/LoggedInFixture.h"
#include "support/NodeSearch.h"
#include "table/GameRunning.h"
#include "table/Loading.h"
#include "widgets/MessageTip.h"
#include "ted.pb.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A logged-in client that enters room 2 (coins 2000-2999) through the loading scene; the server
// seats it in seat 0 with two other players ("玩家5001" right, "玩家5002" left) when asked. The
// helpers build the server's table frames and push them to the client.
class TableFixture : public LoggedInFixture {
protected:
    static constexpr int kRoom = 2;
    static constexpr int kTable = 7;
    static constexpr int kRight = 5001;  // seat 1, after the own seat
    static constexpr int kLeft = 5002;   // seat 2

    TableFixture() {
        login.coins = 2500;
        // The heartbeat is answered, so that the watchdog keeps the session through long waits.
        Ans_S_HOME_SERVER_LIVE alive;
        alive.set_online_count(100);
        server.onSub(317, {FakeGameServer::messageFrame(317, 101, alive)});
    }

    std::vector<int> deliveredSubs;  // sub commands posted as "msg_rev_all", in order

    static S_PDK_USER_INFO seat(int userId, int view, int coins = 2400) {
        S_PDK_USER_INFO info;
        info.set_user_id(userId);
        info.set_sex(1);
        info.set_user_name("玩家" + std::to_string(userId));
        info.set_image_id("0");
        info.set_coins(coins);
        info.set_goldingot(0);
        info.set_is_vip(0);
        info.set_room_id(static_cast<E_GAME_ROOM>(kRoom));
        info.set_table_id(kTable);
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

    static std::string seatingOf(std::initializer_list<S_PDK_USER_INFO> seats, int maxDouble = 0) {
        Ans_S_PDK_HOME_USERDOWN answer;
        answer.set_max_double(maxDouble);
        for (const S_PDK_USER_INFO& entry : seats) *answer.add_user_info() = entry;
        return FakeGameServer::messageFrame(519, 102, answer);
    }
    // The own seat carries the login's nickname.
    S_PDK_USER_INFO ownSeat() const {
        S_PDK_USER_INFO info = seat(login.userId, 0, static_cast<int>(login.coins));
        info.set_user_name("小明");
        return info;
    }
    std::string seating(int maxDouble = 0) const {
        return seatingOf({ownSeat(), seat(kRight, 1), seat(kLeft, 2)}, maxDouble);
    }

    static std::string readyAnswer(int view, unsigned countDown = 0) {
        Ans_S_PDK_CREATEALREADY answer;
        answer.set_isstartgame(false);
        answer.set_view_id(static_cast<unsigned>(view));
        answer.set_count_down(countDown);
        return FakeGameServer::messageFrame(501, 103, answer);
    }

    static std::string dealFrame(const PokerList& cards, unsigned waitTime = 10, unsigned cardTime = 30) {
        Ans_S_PDK_USERCARDINFO deal;
        deal.set_wait_time(waitTime);
        deal.set_card_time(cardTime);
        deal.set_frist_card_time(cardTime);
        deal.set_cardnum(static_cast<unsigned>(cards.size()));
        for (const _Poker& card : cards) deal.add_cbcarddata(card.toCBData());
        return FakeGameServer::messageFrame(502, 103, deal);
    }

    static std::string handStartFrame(unsigned round, int view) {
        S_PDK_DOINITGAME start;
        start.set_time(0);
        start.set_round(round);
        start.set_view_id(static_cast<unsigned>(view));
        return FakeGameServer::messageFrame(503, 103, start);
    }

    struct Play {
        int view = 0;
        PokerList cards;
        unsigned rest = 16;
        unsigned round = 1;
        unsigned timeOut = 0;
        unsigned allow = 1;
        PokerList left;  // the own cards left, for a play the server made for the own seat
    };
    static std::string playFrame(const Play& play) {
        Ans_S_PDK_POPCARDINFO answer;
        answer.set_isallow(play.allow);
        answer.set_istimeout(play.timeOut);
        answer.set_isbomb(0);
        answer.set_rest_card_num(play.rest);
        answer.set_cardnum(static_cast<unsigned>(play.cards.size()));
        for (const _Poker& card : play.cards) answer.add_cbcarddata(card.toCBData());
        answer.set_nooutcard_num(static_cast<unsigned>(play.left.size()));
        for (const _Poker& card : play.left) answer.add_nooutcard_cbdata(card.toCBData());
        answer.set_view_id(static_cast<unsigned>(play.view));
        answer.set_nextview_id(static_cast<unsigned>((play.view + 1) % 3));
        answer.set_round(play.round);
        return FakeGameServer::messageFrame(505, 103, answer);
    }

    struct ResultRow {
        int userId = 0;
        int coins = 0;
        int amount = 0;
        unsigned cardsLeft = 0;
        unsigned kill = 0;
        PokerList cards;
        int score = 0;  // at a tournament table
    };
    static std::string resultFrame(std::initializer_list<ResultRow> rows) {
        S_PDK_POPOVERINFO result;
        for (const ResultRow& row : rows) {
            S_PDK_USER_PLAY_INFO2* entry = result.add_alluser();
            entry->set_user_id(static_cast<unsigned>(row.userId));
            entry->set_position_id(1);
            entry->set_win(0);
            entry->set_fail(0);
            entry->set_coins(row.coins);
            entry->set_max_win(0);
            entry->set_max_coin(0);
            entry->set_get_coin(row.amount);
            entry->set_rest_card(row.cardsLeft);
            entry->set_is_kill(row.kill);
            entry->set_bombnum(0);
            entry->set_score(row.score);
            for (const _Poker& card : row.cards) entry->add_cbcarddata(card.toCBData());
        }
        return FakeGameServer::messageFrame(506, 103, result);
    }

    // A hand in progress as the server's snapshot gives it: the own seat 0 and the two others,
    // `mover` to play, the own cards, the desk's cards played by `deskView`.
    struct SnapshotHand {
        int state = g_s_play;
        int mover = 0;  // the seat to move
        PokerList own;
        PokerList desk;
        int deskView = 2;
        unsigned doubleCoin = 1;
        unsigned waitTime = 10;
        std::vector<unsigned> left = std::vector<unsigned>(18, 0);
    };
    static S_PDK_VIEWUSERINFOFORBREAK snapshotOf(const SnapshotHand& hand, int ownUserId) {
        S_PDK_VIEWUSERINFOFORBREAK snapshot;
        snapshot.mutable_loginin_info();
        snapshot.set_user_count(3);
        const int users[] = {ownUserId, kRight, kLeft};
        for (int view = 0; view < 3; ++view) {
            S_PDK_USER_INFO info = seat(users[view], view);
            info.set_state(view == hand.mover ? p_s_play : p_s_wait);
            info.set_pokernum(view == 0 ? static_cast<unsigned>(hand.own.size()) : 10);
            *snapshot.add_user_info() = info;
        }
        snapshot.set_wait_time(hand.waitTime);
        snapshot.set_card_time(20);
        snapshot.set_frist_card_time(25);
        snapshot.set_cardnum(static_cast<unsigned>(hand.own.size()));
        for (const _Poker& card : hand.own) snapshot.add_cbcarddata(card.toCBData());
        snapshot.set_deskcardnum(static_cast<unsigned>(hand.desk.size()));
        for (const _Poker& card : hand.desk) snapshot.add_deskcbcarddata(card.toCBData());
        snapshot.set_play_view_id(static_cast<unsigned>(hand.deskView));
        snapshot.set_state(static_cast<e_game_State>(hand.state));
        snapshot.set_count_down(40);
        snapshot.set_round(6);
        for (unsigned left : hand.left) snapshot.add_leftcarddata(left);
        snapshot.set_double_coin(hand.doubleCoin);
        snapshot.set_max_double(0);
        return snapshot;
    }
    static std::string snapshotFrame(const SnapshotHand& hand, int ownUserId) {
        return FakeGameServer::frame(512, 102, snapshotOf(hand, ownUserId).SerializePartialAsString());
    }

    static std::string trusteeshipFrame(int view, bool on) {
        Ans_S_PDK_TRUSTEESHIP answer;
        answer.set_view_id(static_cast<unsigned>(view));
        answer.set_istrusteeship(on);
        return FakeGameServer::messageFrame(508, 103, answer);
    }

    static std::string cmdResult(std::uint16_t sub, int result = 0) {
        Ans_S_CmdResult answer;
        answer.set_iresult(result);
        return FakeGameServer::messageFrame(sub, 103, answer);
    }

    template <class M>
    static std::string viewFrame(std::uint16_t sub, int view) {
        M message;
        message.set_view_id(static_cast<unsigned>(view));
        return FakeGameServer::messageFrame(sub, 103, message);
    }

    void startLoading() {
        gameData::sharedGameData()->room_id = kRoom;
        engine::Director::getInstance()->replaceScene(Loading::scene(Loading::kToRoomTable));
    }

    GameRunning* table() const { return dynamic_cast<GameRunning*>(sceneLayer(GameRunning::kTag)); }
    // The first node of type T on the table, depth first.
    template <class T>
    T* onTable() const {
        return findOfType<T>(table());
    }
    static gameData* game() { return gameData::sharedGameData(); }
    static playerInfo* own() { return gameData::sharedGameData()->ownPlayer; }
    static playerInfo* seatAt(int view) {
        for (engine::Ref* object : *gameData::sharedGameData()->players) {
            auto* player = static_cast<playerInfo*>(object);
            if (player->view_id == view) return player;
        }
        return nullptr;
    }

    // Loading, seating and the fade: the table is on stage in prepare, its ready request sent.
    void enterTable(int maxDouble = 0) { enterTableWith(seating(maxDouble)); }
    void enterTableWith(const std::string& seatingFrame) {
        server.onSub(519, {seatingFrame});
        startLoading();
        ASSERT_TRUE(framesUntil([this] { return table() != nullptr; })) << harness.dump();
        ASSERT_TRUE(framesUntil([] {
            return dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()) == nullptr;
        }));
        harness.advanceFrames(2);
        ASSERT_TRUE(sent<Req_S_PDK_CREATEALREADY>(501));
    }

    void SetUp() override {
        LoggedInFixture::SetUp();
        engine::NotificationCenter::getInstance()->addObserver(
            &deliveredSubs, [this](engine::Ref* object) { deliveredSubs.push_back(MsgBufferNotice::of(object).m_type); },
            TreatyAnalysis::kNotification);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(&deliveredSubs);
        LoggedInFixture::TearDown();
    }

    // Sends the frames to the client and runs frames until each has been delivered (heartbeat
    // answers may be delivered in between).
    void push(std::initializer_list<std::string> frames) {
        for (const std::string& frame : frames) {
            const int sub = (static_cast<unsigned char>(frame[6]) << 8) | static_cast<unsigned char>(frame[7]);
            const auto seen = std::count(deliveredSubs.begin(), deliveredSubs.end(), sub);
            ASSERT_TRUE(server.send(frame));
            // Frames run only while something is queued, so engine time does not run on while the
            // frame is still on its way (a slow machine would otherwise fire the table's timers).
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (std::count(deliveredSubs.begin(), deliveredSubs.end(), sub) <= seen) {
                ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "frame " << sub << " not delivered";
                if (TreatyAnalysis::queuedCount() > 0) {
                    harness.advanceFrames(1);
                } else {
                    std::this_thread::yield();
                }
            }
        }
    }

    // Every seat ready, the deal of `hand`, the deal animation, and the hand start with `mover`.
    void dealAndStart(const PokerList& hand, int mover = 0, unsigned round = 1) {
        push({readyAnswer(0), readyAnswer(1), readyAnswer(2), dealFrame(hand)});
        harness.advanceSeconds(3);  // one card a tick, then the gather and the spread
        push({handStartFrame(round, mover)});
        harness.advanceFrames(1);
    }

    // A hand of `ownHand` in which seat 1 goes out at once with a thirteen-card straight: the
    // result panel with its amounts counted up (the right seat +320, the own seat and the left
    // seat -160 each with 16 cards left).
    void playToResultPanel(const char* ownHand) {
        dealAndStart(cards::hand(ownHand), 1);
        push({playFrame({1, cards::hand("3 4 5 6 7 8 9 10 J Q K A 2"), 0, 1, 0, 1, {}})});
        push({resultFrame({{kRight, 2400 + 320, 320, 0, 0, {}},
                           {login.userId, 2500 - 160, -160, 16, 0, cards::hand(ownHand)},
                           {kLeft, 2400 - 160, -160, 16, 0, {}}})});
        harness.advanceSeconds(10);
    }

    // A touch from `from` to `to` (design points) through the touch dispatcher.
    static void slide(engine::Vec2 from, engine::Vec2 to) {
        engine::Director* director = engine::Director::getInstance();
        const engine::Vec2 a = director->convertToUI(from);
        const engine::Vec2 b = director->convertToUI(to);
        engine::TouchDispatcher* touches = director->getTouchDispatcher();
        touches->touchBegan(9, a.x, a.y);
        touches->touchMoved(9, b.x, b.y);
        touches->touchEnded(9, b.x, b.y);
    }

    // A child of the table's menu `menuTag` with `itemTag`; null when either is missing.
    engine::Node* tableItem(int menuTag, int itemTag) const {
        engine::Node* menu = table() ? table()->getChildByTag(menuTag) : nullptr;
        return menu ? menu->getChildByTag(itemTag) : nullptr;
    }

    // The text the toast on the running scene shows now.
    std::string toast() const {
        auto* tip = sceneLayerOf<MessageTip>();
        return tip ? tip->shownText() : std::string();
    }
    bool toastShows(const std::string& utf8, double withinSeconds = 4) {
        return framesUntil([&] { return toast() == utf8; }, static_cast<int>(withinSeconds * 60));
    }

    // Effects played whose file name contains `fragment`.
    static std::size_t effectsPlayed(const std::string& fragment) {
        std::size_t count = 0;
        for (const engine::AudioCall& call : engine::AudioEngine::getInstance()->calls()) {
            count += call.name == "playEffect" && !call.arguments.empty() &&
                     call.arguments[0].find(fragment) != std::string::npos;
        }
        return count;
    }

    // Runs frames (at most `seconds` of engine time) until the client has sent `count` frames of
    // `sub`; the newest one's body.
    template <class Message>
    std::optional<Message> sentWithin(std::uint16_t sub, std::size_t count = 1, double seconds = 30) {
        const int frames = static_cast<int>(seconds / engine::Director::getInstance()->getAnimationInterval());
        if (!framesUntil([&] { return server.framesWithSub(sub).size() >= count; }, frames)) return std::nullopt;
        return server.framesWithSub(sub).back().message<Message>();
    }
};

}  // namespace testsupport
