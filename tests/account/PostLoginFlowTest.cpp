/*
 * Runs a table of lobby answers through the four screens that can receive one, and checks the
 * screen that follows, the frames sent and the game state left behind. Each pass plants marker
 * values in the shared singletons, puts a screen on stage, notes how many frames the server
 * already holds, delivers the answer and compares. Singletons, connection and frame record last
 * through all passes of the test, so a pass sets its own starting state and measures sends as
 * differences.
 */
#include "AccountScreenFixture.h"

#include "account/HelloScene.h"
#include "account/NetGameLogon.h"
#include "account/NetRegister.h"
#include "core/ActivityHosts.h"
#include "lobby/MainFaceNew.h"
#include "engine/Layer.h"
#include "model/MsgBuffer.h"
#include "table/Loading.h"
#include "tournament/PlaygroundManage.h"

#include <climits>

namespace accounttest {
namespace {

// What a lobby answer's reconn_type names once it is bounded.
enum class Named { NoTable, CoinRoom, Tournament };

// One row of the table: the reconn_type in the answer, what it names, and whether it is reported
// as out of range. The expected room, stake and tournament index are computed from reconnType in
// the test, so a new row needs no further numbers.
struct ReconnCase {
    int reconnType;
    Named named;
    bool outOfRange;  // logged and taken as -1
};

// The values sit on both sides of each bound: 4 and 5 at the end of the coin rooms, 99 and 100,
// 110 and 111 around the tournaments. -1 is itself a valid way to say that there is no table, so
// it is not logged, while -2 leads to the same result with a log line.
const ReconnCase kReconnCases[] = {
    {-1, Named::NoTable, false},      {0, Named::CoinRoom, false},     {2, Named::CoinRoom, false},
    {4, Named::CoinRoom, false},      {5, Named::NoTable, true},       {7, Named::NoTable, true},
    {99, Named::NoTable, true},       {100, Named::Tournament, false}, {103, Named::Tournament, false},
    {110, Named::Tournament, false},  {111, Named::NoTable, true},     {-2, Named::NoTable, true},
    {INT_MIN, Named::NoTable, true},  {INT_MAX, Named::NoTable, true},
};

// The first three screens are built by their own scene functions. Reconnection has no screen here:
// it is an observer working on top of whatever scene is shown.
enum class Screen { StartScene, LoginDialog, Registration, Reconnection };

// Gives the text for the failure trace. The switch has no default, so a compiler can warn when a
// new enumerator is not handled, and the return after it covers values outside the enumeration.
const char* nameOf(Screen screen) {
    switch (screen) {
        case Screen::StartScene: return "start scene";
        case Screen::LoginDialog: return "login dialog";
        case Screen::Registration: return "registration";
        case Screen::Reconnection: return "reconnection";
    }
    return "";
}

// The lobby answer after a successful login, delivered to each screen that asks for it and to
// the reconnection's observer.
class PostLoginLobbyTest : public AccountScreenFixture {
protected:
    void SetUp() override {
        AccountScreenFixture::SetUp();
        // The start scene's version check goes to a loopback host that is not there.
        ActivityHosts::configure("127.0.0.1", 9);
        // The login record supplies the stakes expected later. The entry for a room is 10 * (room
        // + 1), so rooms 0 to 4 hold 10 to 50 and no two rooms can be mistaken for each other.
        auto& record = NetDataManagement::shareDateMange()->loginRecord.body;
        record.user_id = 4711;
        record.coin = 5000;
        for (int room = 0; room <= 4; ++room) record.ante_room_coin[room] = 10 * (room + 1);
        BSDSocketTest::isContent = true;
        ASSERT_TRUE(BSDSocketTest::GetSocketInstance());
        // The server must have accepted the connection before a pass counts frames. A failed
        // assertion in SetUp keeps the test body from running at all.
        ASSERT_TRUE(server.waitForOpenConnections(1, 5s));
    }
    void TearDown() override {
        AccountScreenFixture::TearDown();
        ActivityHosts::reset();
    }

    // Builds a new scene at each call, so no pass inherits a screen that an earlier answer has
    // already changed. The reconnection gets an empty scene, to which the test adds a plain layer.
    engine::Scene* sceneOf(Screen screen) {
        switch (screen) {
            case Screen::StartScene: return HelloScene::scene();
            case Screen::LoginDialog: return NetGameLogon::scene();
            case Screen::Registration: return NetRegister::scene();
            case Screen::Reconnection: return engine::Scene::create();
        }
        return nullptr;
    }

    // Delivers the lobby answer to the screen on stage and lets its transition end.
    void answerLobby(int reconnType) {
        const std::string frame = lobbyAnswer(reconnType);
        TreatyAnalysis::analysisDatagram(MsgBuffer(frame.data(), static_cast<int>(frame.size())));
        ASSERT_TRUE(deliver());
        // Half a second of frames lets a scene change finish, so that the checks see the new
        // screen and not the one on its way out.
        harness.advanceSeconds(0.5);
    }

    // The total for the whole test, not for one pass, which is why callers add their expected
    // difference to a count taken earlier.
    std::size_t sentCount(std::uint16_t sub) const { return server.framesWithSub(sub).size(); }
    // Waits a moment for `count` frames of `sub`; true when exactly that many arrived.
    bool sentExactly(std::uint16_t sub, std::size_t count) {
        // The wait ends once enough frames are there, and equality is tested afterwards. With one
        // more frame expected, two that have arrived give false just as none does.
        eventually([&] { return sentCount(sub) >= count; }, 500ms);
        return sentCount(sub) == count;
    }
};

// Crosses 4 screens with 14 answers, 56 passes in all. Six of the answers name a room, and three
// of the screens follow it, so 18 passes end in the resuming branch and 38 in the switch below it.
TEST_F(PostLoginLobbyTest, EveryReconnTypeThroughEveryEntryPath) {
    for (const Screen screen : {Screen::StartScene, Screen::LoginDialog, Screen::Registration, Screen::Reconnection}) {
        for (const ReconnCase& c : kReconnCases) {
            SCOPED_TRACE(std::string(nameOf(screen)) + ", reconn_type " + std::to_string(c.reconnType));
            // A sender left running by the previous pass would satisfy or spoil the
            // senderRunning() checks of this one.
            HeartbeatPacket::endHeartbeatPacket();
            auto* game = gameData::sharedGameData();
            // -7 is neither a row of the table nor a stake or index that an answer can lead to, so
            // a field still holding it was not written.
            game->room_id = -7;
            game->roomBaseStake = -7;
            PlaygroundManage::sharedPlayGroundManage()->selectIndex = -7;
            // Only a login of the registration form marks a new account.
            NetDataManagement::shareDateMange()->isNewAccount = screen == Screen::Registration;
            engine::Scene* scene = sceneOf(screen);
            // Holds the observer for the length of the pass and stays null for the other screens.
            engine::RefPtr<QZCallBack> reconnection;
            if (screen == Screen::Reconnection) {
                reconnection = QZCallBack::create();
                scene->addChild(engine::Layer::create());
                engine::NotificationCenter::getInstance()->addObserver(reconnection.get(), &QZCallBack::NetInfoCallBack,
                                                                       TreatyAnalysis::kNotification);
            }
            engine::Node* layer = show(scene);
            ASSERT_NE(layer, nullptr);
            const auto observing = [&] {
                return engine::NotificationCenter::getInstance()->hasObserver(reconnection.get(),
                                                                              TreatyAnalysis::kNotification);
            };
            // The counts are read and the log is emptied with the screen already up but before the
            // answer, so that the differences below belong to the answer and not to the showing of
            // the screen.
            const std::size_t sitDowns = sentCount(519);
            logs.clear();
            const std::size_t matchLists = sentCount(2001);
            const std::size_t loginDays = sentCount(107);

            answerLobby(c.reconnType);
            EXPECT_EQ(logs.contains("taken as -1"), c.outOfRange);
            // Registration does not resume even when a room is named; its case in the switch below
            // covers that.
            const bool resumes = c.named != Named::NoTable && screen != Screen::Registration;
            if (resumes) {
                if (screen == Screen::Reconnection) {
                    // Sits down again and waits for the snapshot.
                    EXPECT_EQ(layerOfScene(), layer);
                    EXPECT_TRUE(sentExactly(519, sitDowns + 1));
                    // Frames pile up over the passes, so the sit-down of this pass is the last
                    // one. It carries reconn_type unchanged, for a tournament too: 103 is sent as
                    // 103.
                    EXPECT_EQ(server.framesWithSub(519).back().message<Req_S_PDK_HOME_USERDOWN>()->room_id(),
                              c.reconnType);
                    EXPECT_TRUE(observing());
                } else {
                    EXPECT_NE(dynamic_cast<Loading*>(layerOfScene()), nullptr) << harness.dump();
                }
                EXPECT_EQ(game->room_id, c.reconnType);
                EXPECT_EQ(game->inTournament, c.named == Named::Tournament);
                // reconn_type 2 takes the stake of entry 2 in the login record, 10 * 3 = 30. 103
                // is a tournament with stake 100 and index 103 - 100 = 3. A coin room leaves the
                // index alone, hence the marker -7.
                EXPECT_EQ(game->roomBaseStake, c.named == Named::Tournament ? 100 : 10 * (c.reconnType + 1));
                EXPECT_EQ(PlaygroundManage::sharedPlayGroundManage()->selectIndex,
                          c.named == Named::Tournament ? c.reconnType - 100 : -7);
                // Resuming sends one 2001 for coin rooms and tournaments alike, and no 107.
                EXPECT_TRUE(sentExactly(2001, matchLists + 1));
                EXPECT_TRUE(sentExactly(107, loginDays));
                continue;
            }
            // Nothing to resume: no room is taken from the answer.
            EXPECT_EQ(game->room_id, -7);
            EXPECT_EQ(game->roomBaseStake, -7);
            EXPECT_TRUE(sentExactly(2001, matchLists));
            switch (screen) {
                case Screen::StartScene:
                    EXPECT_NE(dynamic_cast<MainFaceNew*>(layerOfScene()), nullptr) << harness.dump();
                    EXPECT_FALSE(HeartbeatPacket::senderRunning());
                    break;
                // The login dialog ends on the same main screen as the start scene. The difference
                // is the heartbeat, which runs after a login here and stays stopped there.
                case Screen::LoginDialog:
                    EXPECT_NE(dynamic_cast<MainFaceNew*>(layerOfScene()), nullptr) << harness.dump();
                    EXPECT_TRUE(HeartbeatPacket::senderRunning());
                    break;
                case Screen::Registration:
                    if (c.named == Named::NoTable) {
                        // The new account's login reward comes first.
                        EXPECT_EQ(layerOfScene(), layer);
                        EXPECT_TRUE(sentExactly(107, loginDays + 1));
                    } else {
                        // A room to resume is not followed here.
                        EXPECT_EQ(layerOfScene(), layer);
                        EXPECT_TRUE(sentExactly(107, loginDays));
                    }
                    break;
                case Screen::Reconnection:
                    // Back in the session where the player was; the reconnection is over.
                    EXPECT_EQ(layerOfScene(), layer);
                    EXPECT_TRUE(sentExactly(519, sitDowns));
                    EXPECT_TRUE(HeartbeatPacket::senderRunning());
                    // The observer's removal marks the end of the reconnection; in the resuming
                    // branch it is still registered.
                    EXPECT_FALSE(observing());
                    break;
            }
        }
    }
}

}  // namespace
}  // namespace accounttest
