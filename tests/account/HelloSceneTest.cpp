#include "AccountScreenFixture.h"

#include "account/HelloScene.h"
#include "account/NetGameLogon.h"
#include "account/NetVersionUpdate.h"
#include "core/ActivityHosts.h"
#include "widgets/Alert.h"
#include "application/AppDelegate.h"
#include "widgets/Global.h"
#include "core/LoginBase64.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Clock.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Transition.h"
#include "lobby/MainFaceNew.h"
#include "lobby/NetWholeInfo.h"
#include "net/HeartbeatPacket.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "platform/JavaHost.h"
#include "platform/LocalJavaHost.h"
#include "support/ClientHarness.h"
#include "support/FakeGameServer.h"
#include "support/FakeHttpServer.h"
#include "support/LayoutCheck.h"
#include "support/NodeSearch.h"
#include "support/ProcessState.h"
#include "support/ServerAnswers.h"
#include "table/GameRunning.h"
#include "table/Loading.h"
#include "ted.pb.h"
#include "tournament/PlaygroundManage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using accounttest::eventually;
using accounttest::lobbyAnswer;
using accounttest::loginAnswer;
using testsupport::FakeGameServer;
using testsupport::HttpAnswer;
using testsupport::versionEntry;

using testsupport::registrationAnswer;
const auto& b64 = testsupport::loginBase64;
using testsupport::versionXml;

// The client started as the host app starts it, with the version check pointed at a fake web
// host and the server address it hands out pointing at a fake game server.
class HelloSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ActivityHosts::configure("127.0.0.1", http.port());
        http.route("GET", HelloScene::kVersionPath, [this](const testsupport::HttpRequestRecord&) {
            std::lock_guard<std::mutex> lock(answersMutex);
            HttpAnswer answer = answers.front();
            if (answers.size() > 1) answers.pop_front();
            return answer;
        });
        setVersionAnswer({200, versionXml(versionEntry(0, "127.0.0.1", std::to_string(server.port())))});
        deviceAnswers(harness.host());
    }

    static void deviceAnswers(platform::LocalJavaHost& host) {
        host.setAnswer("getdataVersionCode", "37");
        host.setAnswer("getdataVersionName", "1.3.7");
        host.setAnswer("getdataCid", "88010");
        host.setAnswer("getdataImei", "860001");
        host.setAnswer("getdataImsi", "46000");
        host.setAnswer("getdataMac", "aa:bb:cc");
        host.setAnswer("getdataModle", "PhoneX");
    }

    // The process ends; the next launch starts as a new process, in the same directory or (for
    // a new case of a table) in an emptied one with a fresh host app.
    void restart(bool keepFiles) {
        testsupport::resetProcessState();
        engine::Director::reset();
        ActivityHosts::configure("127.0.0.1", http.port());
        if (!keepFiles) {
            std::filesystem::remove_all(harness.writableDir());
            std::filesystem::create_directories(harness.writableDir());
            host = std::make_shared<platform::LocalJavaHost>();
            deviceAnswers(*host);
            platform::JavaHost::setCurrent(host);
        }
        logs.clear();
    }

    // A launch whose version check names `game`, up to the connect worker's hand-over.
    bool startConnectedTo(FakeGameServer& game) {
        setVersionAnswer({200, versionXml(fullEntryFor(game.port()))});
        if (!AppDelegate::nativeInit(800, 480)) return false;
        harness.advanceFrames(1);
        return versionAnswered(1) && connected();
    }
    static std::string fullEntryFor(int port) {
        return versionEntry(0, "127.0.0.1", std::to_string(port));
    }

    void TearDown() override {
        AppDelegate::destroyApplication();
        EXPECT_EQ(SessionWorkers::running(), 0);
        testsupport::resetProcessState();
    }

    void setVersionAnswer(HttpAnswer answer) { setVersionAnswers({std::move(answer)}); }
    void setVersionAnswers(std::deque<HttpAnswer> sequence) {
        std::lock_guard<std::mutex> lock(answersMutex);
        answers = std::move(sequence);
    }

    void launch() {
        ASSERT_TRUE(AppDelegate::nativeInit(800, 480));
        harness.advanceFrames(1);
    }

    // Runs frames until `number` version-check answers of this launch have been handled.
    bool versionAnswered(std::size_t number) {
        return framesUntil([&] {
            std::size_t handled = 0;
            for (const auto& line : logs.lines()) {
                handled += line.find("HelloScene version check failed") != std::string::npos ||
                           line.find("HelloScene version answer") != std::string::npos;
            }
            return handled >= number;
        });
    }

    // After the version check went on: the 2 s wait, the connect worker and its hand-over.
    // A quick worker's step may already have run during the advance, so wait for the post itself.
    bool connected() {
        const engine::MainThreadQueue* queue = engine::Director::getInstance()->getMainThreadQueue();
        const std::uint64_t postedBefore = queue->postedCount();
        harness.advanceSeconds(2.1);
        if (!eventually([&] { return queue->postedCount() > postedBefore; })) return false;
        harness.advanceFrames(4);
        return true;
    }

    // Runs frames until `condition` holds (bounded).
    bool framesUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 1000; ++frame) {
            if (condition()) return true;
            harness.advanceFrames(1);
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }

    template <class Message>
    std::optional<Message> sent(std::uint16_t sub, std::size_t count = 1) {
        if (!eventually([&] { return server.framesWithSub(sub).size() >= count; })) return std::nullopt;
        return server.framesWithSub(sub).back().message<Message>();
    }

    HelloScene* hello() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<HelloScene*>(scene->getChildren().front());
    }

    // The layer of the running scene (the incoming one during a transition).
    engine::Node* sceneLayer(int tag) const {
        engine::Scene* scene = testsupport::ClientHarness::currentScene();
        return scene ? scene->getChildByTag(tag) : nullptr;
    }
    template <class T>
    T* sceneLayerOf() const {
        return testsupport::childOfType<T>(testsupport::ClientHarness::currentScene());
    }

    static std::vector<Alert*> alerts(const engine::Node* parent) { return testsupport::ClientHarness::alertsOn(parent); }
    static std::string text(const Alert* alert) { return Util::a2u(alert->contentText); }

    static NetVersionUpdate* prompt(const engine::Node* layer) { return testsupport::childOfType<NetVersionUpdate>(layer); }

    platform::LocalJavaHost& javaHost() { return host ? *host : harness.host(); }
    std::size_t javaCalls(const std::string& name) { return javaHost().callsTo(name).size(); }

    // Up to the login request, with saved credentials so that no registration is asked for.
    void launchToLogin(const std::string& name = "saved01", const std::string& password = "savedpw") {
        engine::CredentialStore::getInstance()->setSecret("messageName", name);
        engine::CredentialStore::getInstance()->setSecret("password", password);
        launch();
        ASSERT_TRUE(versionAnswered(1));
        ASSERT_TRUE(connected());
        ASSERT_TRUE(sent<Req_S_LOGIN_CLIENT_LOGININ>(102));
    }

    engine::LogCapture logs;
    std::mutex answersMutex;  // before the web server: its thread reads the answers until it stops
    std::deque<HttpAnswer> answers;
    testsupport::FakeHttpServer http;
    FakeGameServer server;
    testsupport::ClientHarness harness;
    std::shared_ptr<platform::LocalJavaHost> host;  // the host of a restarted case
};

TEST_F(HelloSceneTest, FirstStartRegistersLogsInAndSeatsTheNewPlayer) {
    server.onSub(101, {registrationAnswer(0)});
    Ans_S_LOGIN_CLIENT_LOGININ loggedIn;
    ASSERT_TRUE(loggedIn.ParseFromString(loginAnswer(0).substr(16)));
    loggedIn.mutable_loginin_info_new()->set_charge_num(5);
    server.onSub(102, {FakeGameServer::messageFrame(102, 100, loggedIn)});
    server.onSub(822, {lobbyAnswer(-1)});
    Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY reward;
    reward.set_resetprotect_result(E_QZ_SUCCESS);
    reward.set_coin_number(1000);
    reward.set_charge_number(2);
    server.onSub(107, {FakeGameServer::messageFrame(107, 100, reward)});
    launch();
    EXPECT_FALSE(HeartbeatPacket::senderRunning());

    // Logo and the first rule tip; the next tip is stored.
    HelloScene* layer = hello();
    ASSERT_NE(layer, nullptr);
    auto* tip = dynamic_cast<engine::LabelTTF*>(harness.findByTagPath({-1, HelloScene::kLogoTag, HelloScene::kTipTag}));
    ASSERT_NE(tip, nullptr) << harness.dump();
    EXPECT_EQ(tip->getString(), std::string("出牌规则:一副牌去掉大小王、三个2、一个A，余48张牌。"));
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("rues", -1), 1);
    EXPECT_NE(harness.findByText("V 1.3.7"), nullptr);

    // The version check, and the server address it gives.
    ASSERT_TRUE(versionAnswered(1));
    const auto request = http.requests().front();
    EXPECT_EQ(request.param("pack"), "com.velto.cardgame");
    EXPECT_EQ(request.param("ver"), "37");
    EXPECT_EQ(request.param("userid"), "0");
    EXPECT_EQ(request.param("cid"), "88010");
    EXPECT_STREQ(NetDataManagement::shareDateMange()->serverHost, "127.0.0.1");
    EXPECT_EQ(NetDataManagement::shareDateMange()->serverPort, server.port());

    // Nothing saved: a fast registration with the device data.
    ASSERT_TRUE(connected());
    auto registration = sent<Req_S_LOGIN_CLIENT_FAST_REG>(101);
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->user_name(), "PhoneX");
    EXPECT_EQ(registration->mac(), "aa:bb:cc");
    EXPECT_EQ(registration->imei(), "860001");
    EXPECT_EQ(registration->imsi(), "46000");
    EXPECT_EQ(registration->cid(), "88010");

    // The new account is saved and logged in with, in the login form.
    ASSERT_TRUE(framesUntil([this] { return !server.framesWithSub(102).empty(); }));
    auto login = sent<Req_S_LOGIN_CLIENT_LOGININ>(102);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->user_account(), NetGameHelp::myGameDecodeBase64("pk000123"));
    EXPECT_EQ(login->password(), NetGameHelp::myGameDecodeBase64("pw456789"));
    EXPECT_EQ(login->imei(), "860001");
    EXPECT_EQ(login->version_code(), 37u);
    EXPECT_EQ(engine::CredentialStore::getInstance()->getSecret("messageName"), "pk000123");
    EXPECT_EQ(engine::CredentialStore::getInstance()->getSecret("password"), "pw456789");
    EXPECT_TRUE(NetDataManagement::shareDateMange()->isNewAccount);

    // The login answer: heartbeat, observer, stored user, lobby request.
    ASSERT_TRUE(framesUntil([this] { return !server.framesWithSub(822).empty(); }));
    EXPECT_TRUE(HeartbeatPacket::senderRunning());
    EXPECT_NE(NetWholeInfo::existing(), nullptr);
    EXPECT_TRUE(NetDataManagement::shareDateMange()->isLoggedIn);
    EXPECT_EQ(NetDataManagement::shareDateMange()->selfUserId, 4711);
    EXPECT_EQ(NetDataManagement::shareDateMange()->hornCount, 3);
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("userid"), 4711);
    EXPECT_EQ(Global::messageName, "pk000123");
    ASSERT_EQ(harness.host().callsTo("saveAccount").size(), 1u);
    EXPECT_EQ(std::get<std::string>(harness.host().callsTo("saveAccount")[0].args.at(0)), "pk000123");
    auto lobby = sent<Req_S_LOGIN_LOBBY>(822);
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->user_id(), 4711u);

    // A new account asks for its login reward instead of opening the lobby ...
    ASSERT_TRUE(framesUntil([this] { return !server.framesWithSub(107).empty(); }));
    auto rewardRequest = sent<Req_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY>(107);
    ASSERT_TRUE(rewardRequest);
    EXPECT_EQ(rewardRequest->user_id(), 4711u);
    EXPECT_EQ(NetDataManagement::shareDateMange()->roomOnlineCount[2], 40);
    EXPECT_EQ(NetDataManagement::shareDateMange()->onlineTotal, 40);

    // ... and is seated by its coins: 5,000 + 1,000 fits only the open-ended room 4.
    ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<Loading>() != nullptr; }));
    EXPECT_EQ(NetDataManagement::shareDateMange()->loginRecord.body.coin, 6000);
    EXPECT_EQ(NetDataManagement::shareDateMange()->loginRecord.body.day_task_login, 1);
    EXPECT_EQ(NetDataManagement::shareDateMange()->loginRecord.body.charge_num, 7u) << "the reward's 2 are added";
    // The sit-down request follows the table's preloads.
    ASSERT_TRUE(framesUntil([this] { return !server.framesWithSub(519).empty(); }));
    EXPECT_NE(sceneLayerOf<Loading>(), nullptr) << harness.dump();
    auto sitDown = sent<Req_S_PDK_HOME_USERDOWN>(519);
    ASSERT_TRUE(sitDown);
    EXPECT_EQ(sitDown->room_id(), ROOM_RICH);
    EXPECT_FALSE(logs.contains("pw456789"));
}

TEST_F(HelloSceneTest, SecondStartLogsInWithTheSavedAccountAndOpensTheLobby) {
    server.onSub(101, {registrationAnswer(0)});
    server.onSub(102, {loginAnswer(0)});
    launch();
    ASSERT_TRUE(versionAnswered(1));
    ASSERT_TRUE(connected());
    ASSERT_TRUE(framesUntil([this] { return !server.framesWithSub(822).empty(); }));  // registered, logged in
    ASSERT_TRUE(sent<Req_S_LOGIN_LOBBY>(822));

    // The process ends and starts again in the same directory.
    restart(true);
    server.onSub(822, {lobbyAnswer(-1)});
    launch();

    ASSERT_TRUE(versionAnswered(1));
    EXPECT_EQ(http.requests().back().param("userid"), "4711");
    ASSERT_TRUE(connected());
    auto login = sent<Req_S_LOGIN_CLIENT_LOGININ>(102, 2);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->user_account(), NetGameHelp::myGameDecodeBase64("pk000123"));
    EXPECT_EQ(login->password(), NetGameHelp::myGameDecodeBase64("pw456789"));
    EXPECT_EQ(server.framesWithSub(101).size(), 1u);

    ASSERT_TRUE(framesUntil([this] { return sceneLayer(MainFaceNew::kTag) != nullptr; }));
    harness.advanceSeconds(0.5);
    ASSERT_NE(sceneLayer(MainFaceNew::kTag), nullptr) << harness.dump();
    EXPECT_NE(dynamic_cast<MainFaceNew*>(sceneLayer(MainFaceNew::kTag)), nullptr);
    EXPECT_TRUE(server.framesWithSub(107).empty());
}

TEST_F(HelloSceneTest, AutomaticLoginChoosesTheCredentials) {
    struct Case {
        const char* name;
        std::string savedName, savedPassword;
        std::optional<std::string> keptName, keptPassword;  // nullopt: the Java getter is missing
        bool registers;
        std::string account, password;
    };
    const Case cases[] = {
        {"saved name alone is enough", "saved01", "", "k1", "k2", false, "saved01", ""},
        {"the Java-kept account", "", "", "kept01", "keptpw", false, "kept01", "keptpw"},
        {"an empty kept password registers", "", "", "kept01", "", true, "", ""},
        {"an empty kept account registers", "", "", "", "keptpw", true, "", ""},
        // A missing getter answers "0": a value, saved and sent.
        {"missing kept getters log in as 0", "", "", std::nullopt, std::nullopt, false, "0", "0"},
        {"a missing kept password logs in as 0", "", "", "kept01", std::nullopt, false, "kept01", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart(false);
        FakeGameServer game;
        if (c.keptName) host->setAnswer("getAcccount", *c.keptName);
        else host->removeMethod("getAcccount");
        if (c.keptPassword) host->setAnswer("getPassword", *c.keptPassword);
        else host->removeMethod("getPassword");
        if (!c.savedName.empty()) engine::CredentialStore::getInstance()->setSecret("messageName", c.savedName);
        ASSERT_TRUE(startConnectedTo(game));
        ASSERT_TRUE(game.waitForFrames(1));
        const auto frame = game.frames().front();
        if (c.registers) {
            EXPECT_EQ(frame.sub, 101);
        } else {
            ASSERT_EQ(frame.sub, 102);
            const auto login = frame.message<Req_S_LOGIN_CLIENT_LOGININ>();
            ASSERT_TRUE(login);
            EXPECT_EQ(login->user_account(), NetGameHelp::myGameDecodeBase64(c.account));
            EXPECT_EQ(login->password(), NetGameHelp::myGameDecodeBase64(c.password));
            EXPECT_EQ(engine::CredentialStore::getInstance()->getSecret("messageName"), c.account);
        }
        AppDelegate::destroyApplication();  // before its server goes
    }
}

TEST_F(HelloSceneTest, EmptyDeviceDataIsSentAsError) {
    for (const char* method : {"getdataModle", "getdataMac", "getdataImei", "getdataCid", "getdataImsi"})
        harness.host().setAnswer(method, "");
    launch();
    ASSERT_TRUE(versionAnswered(1));
    ASSERT_TRUE(connected());
    auto registration = sent<Req_S_LOGIN_CLIENT_FAST_REG>(101);
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->user_name(), "error");
    EXPECT_EQ(registration->mac(), "error");
    EXPECT_EQ(registration->imei(), "error");
    EXPECT_EQ(registration->cid(), "error");
    EXPECT_EQ(registration->imsi(), "");

    // The login after the registration sends an empty IMEI as "error" too, and version 5.
    harness.host().setAnswer("getdataVersionCode", "");
    server.send(registrationAnswer(0));
    ASSERT_TRUE(framesUntil([this] { return server.framesWithSub(102).size() == 1; }));
    auto login = sent<Req_S_LOGIN_CLIENT_LOGININ>(102);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->imei(), "error");
    EXPECT_EQ(login->version_code(), 5u);
}

TEST_F(HelloSceneTest, MissingJavaGettersAreSentAsZero) {
    for (const char* method :
         {"getdataVersionCode", "getdataModle", "getdataMac", "getdataImei", "getdataCid", "getdataImsi"})
        harness.host().removeMethod(method);
    launch();
    ASSERT_TRUE(versionAnswered(1));
    EXPECT_EQ(http.requests().front().param("ver"), "0");
    EXPECT_EQ(http.requests().front().param("cid"), "0");
    ASSERT_TRUE(connected());
    auto registration = sent<Req_S_LOGIN_CLIENT_FAST_REG>(101);
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->user_name(), "0");
    EXPECT_EQ(registration->mac(), "0");
    EXPECT_EQ(registration->imei(), "0");
    EXPECT_EQ(registration->cid(), "0");
    EXPECT_EQ(registration->imsi(), "0");

    server.send(registrationAnswer(0));
    ASSERT_TRUE(framesUntil([this] { return server.framesWithSub(102).size() == 1; }));
    auto login = sent<Req_S_LOGIN_CLIENT_LOGININ>(102);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->imei(), "0");
    EXPECT_EQ(login->version_code(), 0u);
}

// --- the version answer

enum class Outcome { GoesOn, Retries, Prompt };

struct VersionCase {
    const char* name;
    int status;
    std::string body;  // "%PORT%" stands for the game server's port
    Outcome outcome;
    int promptMode = -1;
    bool storesUpdate = false;
};

void PrintTo(const VersionCase& c, std::ostream* out) { *out << c.name; }

class VersionAnswerTest : public HelloSceneTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionAnswerTest, Outcome) {
    const VersionCase& c = GetParam();
    std::string body = c.body;
    for (std::size_t at; (at = body.find("%PORT%")) != std::string::npos;)
        body.replace(at, 6, b64(std::to_string(server.port())));
    setVersionAnswers({{c.status, body}, {500, ""}});
    launch();
    ASSERT_TRUE(versionAnswered(1));
    HelloScene* layer = hello();
    ASSERT_NE(layer, nullptr);

    switch (c.outcome) {
        case Outcome::GoesOn:
            EXPECT_EQ(prompt(layer), nullptr);
            EXPECT_EQ(NetDataManagement::shareDateMange()->serverPort, server.port());
            ASSERT_TRUE(connected());
            EXPECT_TRUE(server.waitForFrames(1));
            break;
        case Outcome::Retries:
            EXPECT_EQ(layer->failedChecks(), 1);
            EXPECT_TRUE(http.waitForRequests(2));
            EXPECT_EQ(prompt(layer), nullptr);
            EXPECT_EQ(NetDataManagement::shareDateMange()->serverPort, 0);
            break;
        case Outcome::Prompt: {
            NetVersionUpdate* shown = prompt(layer);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->updateDelegate, layer);
            ASSERT_NE(shown->menu(), nullptr);
            EXPECT_EQ(shown->menu()->getChildren().size(), c.promptMode == NetVersionUpdate::kOptional ? 2u : 1u);
            const bool maintenance = c.promptMode == NetVersionUpdate::kMaintenance;
            EXPECT_NE(harness.findByText(maintenance ? "版本维护提示" : "版本更新提示"), nullptr);
            EXPECT_NE(harness.findByText("new rules"), nullptr);
            harness.advanceSeconds(2.5);
            EXPECT_EQ(server.connectionCount(), 0u);  // the prompt waits for the player
            break;
        }
    }
    auto* settings = engine::SettingsStore::getInstance();
    EXPECT_EQ(settings->getStringForKey("http", "no http"), c.storesUpdate ? "http://dl.example.com/pdk.apk" : "no http");
    EXPECT_EQ(settings->getStringForKey("verkey", "no version"), c.storesUpdate ? "k38" : "no version");
}

const std::string kHost = b64("127.0.0.1");
std::string fullEntry(int type, const std::string& host = kHost, const std::string& port = "%PORT%") {
    return "<e><k>k38</k><u>http://dl.example.com/pdk.apk</u><t>" + std::to_string(type) + "</t><s/><h>" + host +
           "</h><p>" + port + "</p><x>new rules</x></e>";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, VersionAnswerTest,
    ::testing::Values(
        VersionCase{"no_update", 200, versionXml(fullEntry(0)), Outcome::GoesOn},
        VersionCase{"unknown_type", 200, versionXml(fullEntry(7)), Outcome::GoesOn},
        VersionCase{"optional", 200, versionXml(fullEntry(1)), Outcome::Prompt, NetVersionUpdate::kOptional, true},
        VersionCase{"forced", 200, versionXml(fullEntry(2)), Outcome::Prompt, NetVersionUpdate::kForced, true},
        VersionCase{"maintenance", 200, versionXml(fullEntry(3)), Outcome::Prompt, NetVersionUpdate::kMaintenance},
        // No connect follows a maintenance notice or an update: the address is not needed.
        VersionCase{"maintenance_without_address", 200, versionXml(fullEntry(3, b64("evil.example"), b64("0"))),
                    Outcome::Prompt, NetVersionUpdate::kMaintenance},
        VersionCase{"forced_without_address", 200, versionXml(fullEntry(2, "!!!!")), Outcome::Prompt,
                    NetVersionUpdate::kForced, true},
        VersionCase{"last_entry_wins", 200, versionXml(fullEntry(1) + fullEntry(0)), Outcome::GoesOn},
        VersionCase{"short_entry_skipped", 200, versionXml(versionEntry(1, "127.0.0.1", "1", "", "", "", 6) + fullEntry(0)),
                    Outcome::GoesOn},
        VersionCase{"server_error", 500, versionXml(fullEntry(0)), Outcome::Retries},
        VersionCase{"empty_body", 200, "", Outcome::Retries},
        VersionCase{"no_root", 200, "<?xml version=\"1.0\"?>", Outcome::Retries},
        VersionCase{"not_xml", 200, "service closed", Outcome::Retries},
        VersionCase{"no_entry", 200, versionXml(""), Outcome::Retries},
        VersionCase{"only_short_entries", 200, versionXml(versionEntry(0, "127.0.0.1", "7000", "", "", "", 6)),
                    Outcome::Retries},
        VersionCase{"host_name", 200, versionXml(fullEntry(0, b64("evil.example"))), Outcome::Retries},
        VersionCase{"host_too_long", 200, versionXml(fullEntry(0, b64(std::string(40, '1')))), Outcome::Retries},
        VersionCase{"host_not_base64", 200, versionXml(fullEntry(0, "!!!!")), Outcome::Retries},
        VersionCase{"port_zero", 200, versionXml(fullEntry(0, kHost, b64("0"))), Outcome::Retries},
        VersionCase{"port_too_big", 200, versionXml(fullEntry(0, kHost, b64("70000"))), Outcome::Retries},
        VersionCase{"port_not_a_number", 200, versionXml(fullEntry(0, kHost, b64("80a"))), Outcome::Retries}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

// A server of one's own is set up from the log: it names the address asked and why an answer
// was refused.
TEST_F(HelloSceneTest, TheLogNamesTheAddressAskedAndWhyTheAnswerWasRefused) {
    const struct {
        const char* name;
        int status;
        std::string body;
        const char* why;
    } cases[] = {
        {"server error", 404, "", " answered with a status other than 200, status 404"},
        {"empty body", 200, "", " answered an empty body, status 200"},
        {"plain page", 200, "<html><body>It works</body>", " answered no XML document, status 200"},
        {"declaration only", 200, "<?xml version=\"1.0\"?>", " answered no root element, status 200"},
        {"short entry", 200, versionXml(versionEntry(0, "127.0.0.1", "7000", "", "", "", 6)),
         " answered no entry of seven child elements under the root, status 200"},
        {"host name", 200, versionXml(fullEntry(0, b64("evil.example"))),
         " answered no usable server address: the fifth child (game-server host) is no dotted IPv4 address in "
         "the login base64 form, status 200"},
        {"port zero", 200, versionXml(fullEntry(0, kHost, b64("0"))),
         " answered no usable server address: the sixth child (game-server port) is no port 1-65535 in the "
         "login base64 form, status 200"},
    };
    const std::string address = "http://127.0.0.1:" + std::to_string(http.port()) + HelloScene::kVersionPath;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart(false);
        setVersionAnswer({c.status, c.body});
        launch();
        ASSERT_TRUE(versionAnswered(1));
        EXPECT_TRUE(logs.contains("HelloScene version check GET " + address +
                                  "?pack=com.velto.cardgame&ver=37&userid=0&cid=88010 host "));
        EXPECT_TRUE(logs.contains("HelloScene version check failed " + address + c.why)) << logs.lines().back();
        AppDelegate::destroyApplication();
    }
}

TEST_F(HelloSceneTest, TheLogSaysWhenNoHostAnswered) {
    ActivityHosts::configure("127.0.0.1", 9);  // nothing listens there
    launch();
    ASSERT_TRUE(versionAnswered(1));
    EXPECT_TRUE(logs.contains("HelloScene version check failed no answer from http://127.0.0.1:9" +
                              std::string(HelloScene::kVersionPath) + " ("));
    EXPECT_TRUE(logs.contains("), status 0"));
}

TEST_F(HelloSceneTest, ThirdFailedCheckShowsTheQuittingAlertOnce) {
    setVersionAnswer({404, ""});
    launch();
    for (std::size_t i = 1; i <= 3; ++i) ASSERT_TRUE(versionAnswered(i));
    harness.advanceFrames(3);
    EXPECT_EQ(http.requests().size(), 3u);
    const auto shown = alerts(harness.director().getRunningScene());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(text(shown[0]), "您的网络不给力，请检查网络后重试");
    harness.advanceSeconds(0.5);  // the alert's entrance has ended
    EXPECT_TRUE(testsupport::layoutIsClean());

    shown[0]->ondropButtonSure(nullptr);
    EXPECT_TRUE(harness.director().isEnded());
    EXPECT_EQ(platform::Analytics::recordsOf(platform::Analytics::Kind::End).size(), 1u);
}

TEST_F(HelloSceneTest, SuccessOnTheThirdCheckGoesOn) {
    setVersionAnswers({{404, ""}, {200, ""}, {200, versionXml(fullEntry(0, kHost, b64(std::to_string(server.port()))))}});
    launch();
    for (std::size_t i = 1; i <= 3; ++i) ASSERT_TRUE(versionAnswered(i));
    EXPECT_TRUE(alerts(harness.director().getRunningScene()).empty());
    ASSERT_TRUE(connected());
    EXPECT_TRUE(server.waitForFrames(1));
}

// --- the update prompt's answers

class UpdatePromptTest : public HelloSceneTest {
protected:
    NetVersionUpdate* showPrompt(int type, const std::string& url = "http://dl.example.com/pdk.apk") {
        std::string entry = fullEntry(type, kHost, b64(std::to_string(server.port())));
        entry.replace(entry.find("http://dl.example.com/pdk.apk"), 29, url);
        setVersionAnswer({200, versionXml(entry)});
        if (!AppDelegate::nativeInit(800, 480)) return nullptr;
        harness.advanceFrames(1);
        if (!versionAnswered(1) || !hello()) return nullptr;
        return prompt(hello());
    }
};

TEST_F(UpdatePromptTest, SkippingStartsTheBackgroundDownloadAndGoesOn) {
    NetVersionUpdate* shown = showPrompt(1);
    ASSERT_NE(shown, nullptr);
    shown->onGiveup(nullptr);
    EXPECT_EQ(prompt(hello()), nullptr);
    EXPECT_EQ(javaCalls("backgroundUpdate"), 1u);
    EXPECT_EQ(javaCalls("checkupdateVerSion"), 0u);
    ASSERT_TRUE(connected());
    EXPECT_TRUE(server.waitForFrames(1));
}

TEST_F(UpdatePromptTest, UpdatingHandsTheDownloadToJavaAndShowsItsProgress) {
    harness.host().setAnswer("getExistSDCard", "1");
    harness.host().setAnswer("getDownSizeToC", "42");
    NetVersionUpdate* shown = showPrompt(2);
    ASSERT_NE(shown, nullptr);
    shown->onSure(nullptr);

    const auto calls = harness.host().callsTo("checkupdateVerSion");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;Ljava/lang/String;I)V");
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), "http://dl.example.com/pdk.apk");
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(1)), "k38");
    EXPECT_EQ(std::get<int>(calls[0].args.at(2)), 0);
    EXPECT_NE(harness.findByText("正在下载数据包(0%)"), nullptr);
    harness.advanceSeconds(1.1);
    EXPECT_NE(harness.findByText("正在下载数据包(42%)"), nullptr);
    harness.advanceSeconds(2.5);
    EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(UpdatePromptTest, NoExternalStorageShowsTheQuittingAlert) {
    harness.host().setAnswer("getExistSDCard", "0");
    NetVersionUpdate* shown = showPrompt(1);
    ASSERT_NE(shown, nullptr);
    shown->onSure(nullptr);
    EXPECT_EQ(javaCalls("checkupdateVerSion"), 0u);
    const auto shownAlerts = alerts(hello());
    ASSERT_EQ(shownAlerts.size(), 1u);
    EXPECT_EQ(text(shownAlerts[0]), "手机存储空间不足，请插入SD卡");
    shownAlerts[0]->ondropButtonSure(nullptr);
    EXPECT_TRUE(harness.director().isEnded());
}

TEST_F(UpdatePromptTest, AMalformedDownloadAddressIsNotHandedToJava) {
    for (const char* url : {"ftp://dl.example.com/pdk.apk", "http://dl example.com/a", "http://:80/a", "file:///sdcard/x",
                            "http://dl.example.com:0/a"}) {
        SCOPED_TRACE(url);
        restart(false);
        host->setAnswer("getExistSDCard", "1");
        NetVersionUpdate* shown = showPrompt(1, url);
        ASSERT_NE(shown, nullptr);
        shown->onSure(nullptr);
        EXPECT_EQ(javaCalls("checkupdateVerSion"), 0u);
        ASSERT_TRUE(connected());  // nothing to download: the client goes on
    }
}

TEST_F(UpdatePromptTest, AForcedUpdateWithoutAUsableAddressQuits) {
    harness.host().setAnswer("getExistSDCard", "1");
    NetVersionUpdate* shown = showPrompt(2, "ftp://dl.example.com/pdk.apk");
    ASSERT_NE(shown, nullptr);
    shown->onSure(nullptr);
    EXPECT_EQ(javaCalls("checkupdateVerSion"), 0u);
    EXPECT_TRUE(harness.director().isEnded());
    harness.advanceSeconds(2.5);
    EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(UpdatePromptTest, TheMaintenanceNoticeQuitsWithoutADownload) {
    harness.host().setAnswer("getExistSDCard", "1");
    NetVersionUpdate* shown = showPrompt(3);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->menu(), nullptr);
    EXPECT_NE(shown->menu()->getChildByTag(NetVersionUpdate::kMaintenanceButtonTag), nullptr);
    shown->onSure(nullptr);
    EXPECT_EQ(javaCalls("checkupdateVerSion"), 0u);
    EXPECT_TRUE(harness.director().isEnded());
    EXPECT_EQ(platform::Analytics::recordsOf(platform::Analytics::Kind::End).size(), 1u);
}

// --- login answers

TEST_F(HelloSceneTest, RefusedLoginsShowTheirAlertAndLeadToTheLoginDialog) {
    struct Case {
        int result;
        const char* text;  // null: nothing shown
        int tag;
    };
    const Case cases[] = {
        {1, "连接服务器失败", 5},          {100, "连接数据库失败", 1}, {201, "账号不存在", 2}, {202, "密码错误", 3},
        {203, "账号被禁用，请联系客服", 4}, {503, nullptr, 0},          {7, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        restart(false);
        FakeGameServer game;
        game.onSub(102, {loginAnswer(c.result)});
        engine::CredentialStore::getInstance()->setSecret("messageName", "saved01");
        ASSERT_TRUE(startConnectedTo(game));
        ASSERT_TRUE(framesUntil([this] { return logs.contains("HelloScene login result") || logs.contains("HelloScene login unknown"); }));

        HelloScene* layer = hello();
        ASSERT_NE(layer, nullptr);
        const auto shown = alerts(layer);
        if (!c.text) {
            EXPECT_TRUE(shown.empty());
            EXPECT_FALSE(NetDataManagement::shareDateMange()->isLoggedIn);
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(text(shown[0]), c.text);
            EXPECT_EQ(shown[0]->getTag(), c.tag);
            shown[0]->ondropButtonSure(nullptr);
            harness.advanceFrames(2);
            EXPECT_NE(sceneLayerOf<NetGameLogon>(), nullptr) << harness.dump();
            EXPECT_FALSE(harness.director().isEnded());
        }
        AppDelegate::destroyApplication();
    }
}

TEST_F(HelloSceneTest, AFailedRegistrationShowsTheLoginFailure) {
    server.onSub(101, {registrationAnswer(1)});
    launch();
    ASSERT_TRUE(versionAnswered(1));
    ASSERT_TRUE(connected());
    ASSERT_TRUE(framesUntil([this] { return logs.contains("HelloScene fast registration result"); }));
    const auto shown = alerts(hello());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(text(shown[0]), "登录失败");
    EXPECT_EQ(shown[0]->getTag(), 0);
    EXPECT_TRUE(server.framesWithSub(102).empty());
    EXPECT_EQ(engine::CredentialStore::getInstance()->getSecret("messageName"), "");
}

TEST_F(HelloSceneTest, LobbyAnswersResumeARoomOrATournament) {
    struct Case {
        int reconnType;
        bool seats;
        int stake;
        bool tournament;
    };
    for (const Case& c : {Case{2, true, 30, false}, Case{103, true, 100, true}, Case{-5, false, 0, false}}) {
        SCOPED_TRACE(c.reconnType);
        restart(false);
        FakeGameServer game;
        game.onSub(102, {loginAnswer(0)});
        game.onSub(822, {lobbyAnswer(c.reconnType)});
        engine::CredentialStore::getInstance()->setSecret("messageName", "saved01");
        ASSERT_TRUE(startConnectedTo(game));
        ASSERT_TRUE(framesUntil([&] { return logs.contains("HelloScene CMD_S_LOGIN_LOBBY"); }));
        harness.advanceFrames(2);

        auto* gameState = gameData::sharedGameData();
        if (c.seats) {
            EXPECT_NE(sceneLayerOf<Loading>(), nullptr) << harness.dump();
            EXPECT_EQ(gameState->room_id, c.reconnType);
            EXPECT_EQ(gameState->roomBaseStake, c.stake);
            EXPECT_EQ(gameState->inTournament, c.tournament);
            if (c.tournament) {
                EXPECT_EQ(PlaygroundManage::sharedPlayGroundManage()->selectIndex, 3);
            }
            EXPECT_TRUE(game.waitForSub(2001));
        } else {
            // Not a room: logged, and the lobby opens as for -1.
            EXPECT_NE(sceneLayerOf<MainFaceNew>(), nullptr) << harness.dump();
            EXPECT_TRUE(game.framesWithSub(2001).empty());
        }
        AppDelegate::destroyApplication();
    }
}

TEST_F(HelloSceneTest, ATableSnapshotOpensTheTable) {
    S_PDK_VIEWUSERINFOFORBREAK snapshot;
    snapshot.mutable_loginin_info();
    snapshot.set_user_count(1);
    S_PDK_USER_INFO* player = snapshot.add_user_info();
    player->set_user_id(4711);
    player->set_sex(1);
    player->set_user_name("小明");
    player->set_image_id("1");
    player->set_coins(5000);
    player->set_goldingot(0);
    player->set_is_vip(0);
    player->set_room_id(ROOM_MIDDLE);
    snapshot.set_wait_time(15);
    snapshot.set_card_time(20);
    server.onSub(102, {loginAnswer(0), FakeGameServer::frame(512, 102, snapshot.SerializePartialAsString())});
    launchToLogin();
    ASSERT_TRUE(framesUntil([this] { return sceneLayer(GameRunning::kTag) != nullptr; }));
    harness.advanceSeconds(0.5);

    auto* table = dynamic_cast<GameRunning*>(sceneLayer(GameRunning::kTag));
    ASSERT_NE(table, nullptr) << harness.dump();
    ASSERT_NE(gameData::sharedGameData()->ownPlayer, nullptr);
    EXPECT_NE(gameData::sharedGameData()->ownPlayer->seatNode, nullptr);
    EXPECT_FALSE(gameData::sharedGameData()->reconnectRestoring);  // only while the table is built
    EXPECT_EQ(gameData::sharedGameData()->turnTime, 20);
    EXPECT_EQ(Global::password, "savedpw");
    EXPECT_TRUE(HeartbeatPacket::senderRunning());
}

TEST_F(HelloSceneTest, ALossBehindAQueuedLoginAnswerRunsOneReconnectionAndKeepsItsConnection) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "orderly close");
        restart(false);
        FakeGameServer game;
        Ans_S_HOME_SERVER_LIVE live;
        live.set_online_count(12);
        // The first login is answered behind a heartbeat answer, in one write.
        const std::string firstAnswer = FakeGameServer::messageFrame(317, 101, live) + loginAnswer(0);
        game.onSub(102, [&](const testsupport::ReceivedFrame& login) {
            return std::vector<std::string>{login.connection == 0 ? firstAnswer : loginAnswer(0)};
        });
        game.onSub(822, {lobbyAnswer(-1)});
        engine::CredentialStore::getInstance()->setSecret("messageName", "saved01");
        engine::CredentialStore::getInstance()->setSecret("password", "savedpw");
        gameData::sharedGameData()->holdMessages = true;  // both answers stay queued until the cut
        ASSERT_TRUE(startConnectedTo(game));
        ASSERT_TRUE(eventually([] { return TreatyAnalysis::queuedCount() == 2; }));
        if (reset) {
            game.resetConnection(0);
        } else {
            game.closeConnection(0);
        }
        ASSERT_TRUE(eventually([this] { return logs.contains("Recv_thread_call end"); }));
        gameData::sharedGameData()->holdMessages = false;

        const auto lobbyRequestOnTheNewConnection = [&game] {
            for (const auto& request : game.framesWithSub(822)) {
                if (request.connection == 1) return true;
            }
            return false;
        };
        ASSERT_TRUE(framesUntil(lobbyRequestOnTheNewConnection));
        harness.advanceSeconds(12);  // past the reconnection's round and a heartbeat

        const auto lines = [captured = logs.lines()](std::string_view fragment) {
            return std::count_if(captured.begin(), captured.end(),
                                 [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
        };
        EXPECT_EQ(lines("reconnection start"), 1);
        EXPECT_EQ(lines("reconnection not started"), 0);
        std::map<std::size_t, int> loginsPerConnection;
        for (const auto& login : game.framesWithSub(102)) ++loginsPerConnection[login.connection];
        EXPECT_EQ(loginsPerConnection, (std::map<std::size_t, int>{{0, 1}, {1, 1}}));
        EXPECT_EQ(game.connectionCount(), 2u);
        EXPECT_EQ(game.openConnectionCount(), 1u);
        ASSERT_TRUE(eventually([&game] { return !game.framesWithSub(317).empty(); }));
        EXPECT_EQ(game.framesWithSub(317).back().connection, 1u);
        AppDelegate::destroyApplication();
    }
}

// --- screen behaviour

TEST_F(HelloSceneTest, TheConnectStepIsDroppedWhenTheScreenHasLeft) {
    launch();
    ASSERT_TRUE(versionAnswered(1));
    const engine::MainThreadQueue* queue = engine::Director::getInstance()->getMainThreadQueue();
    const std::uint64_t postedBefore = queue->postedCount();
    harness.advanceSeconds(2.04);  // the connect worker starts; its step is due only after 2.1 s
    harness.director().replaceScene(engine::Scene::create());
    harness.advanceFrames(1);
    ASSERT_TRUE(eventually([&] { return queue->postedCount() > postedBefore; }));
    harness.advanceFrames(4);
    EXPECT_EQ(engine::Director::getInstance()->getMainThreadQueue()->pendingCount(), 0u);
    EXPECT_TRUE(server.framesWithSub(101).empty());
    EXPECT_TRUE(server.framesWithSub(102).empty());
}

TEST_F(HelloSceneTest, TheBackKeyTogglesTheExitConfirmation) {
    launch();
    harness.pressBack();
    auto* exit = dynamic_cast<Alert*>(hello()->getChildByTag(HelloScene::kExitTag));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(text(exit), "确定要退出游戏吗？");
    EXPECT_EQ(exit->buttonMode, 2);
    harness.pressBack();
    EXPECT_EQ(hello()->getChildByTag(HelloScene::kExitTag), nullptr);

    harness.pressBack();
    exit = dynamic_cast<Alert*>(hello()->getChildByTag(HelloScene::kExitTag));
    ASSERT_NE(exit, nullptr);
    exit->ondropButtonSure(nullptr);
    EXPECT_TRUE(harness.director().isEnded());
}

TEST_F(HelloSceneTest, TheTipRotatesFromTheStoredIndex) {
    engine::SettingsStore::getInstance()->setIntegerForKey("rues", 4);
    launch();
    auto tipText = [this] {
        return testsupport::labelText(harness.findByTagPath({-1, HelloScene::kLogoTag, HelloScene::kTipTag}));
    };
    auto* dot = harness.findByTagPath({-1, HelloScene::kLogoTag, HelloScene::kDotTag});
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(tipText(), std::string("出牌规则:打出炸弹，从另两家手中各赢取5张牌。"));
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("rues", -1), 0);

    // One step right per tick (every 0.3 s); from 440 back to 340.
    harness.advanceSeconds(0.31);
    for (const float x : {360.0f, 380.0f, 400.0f, 420.0f, 440.0f, 340.0f, 360.0f}) {
        EXPECT_FLOAT_EQ(dot->getPosition().x, x);
        harness.advanceSeconds(0.3);
    }
    harness.advanceSeconds(1.5);  // the tenth tick (3 s), then the 0.5 s fade
    EXPECT_EQ(tipText(), std::string("出牌规则:能大过上家必须出。"));
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("rues", -1), 1);
    EXPECT_GE(dot->getPosition().x, 340);
    EXPECT_LE(dot->getPosition().x, 440);
}

TEST_F(HelloSceneTest, TheLogoFollowsTheRandomDraw) {
    const std::pair<long, int> draws[] = {{0, 1}, {70, 1}, {71, 2}, {90, 2}, {91, 3}, {99, 3}, {170, 1}};
    for (const auto& [draw, logo] : draws) {
        SCOPED_TRACE(draw);
        engine::ScopedRandomOverride random({draw});
        engine::RefPtr<engine::Node> parent(engine::Node::create());
        HelloScene::addLogoScreen(parent.get());
        EXPECT_EQ(HelloScene::currentLogo, logo);
        engine::Node* screen = parent->getChildByTag(HelloScene::kLogoTag);
        ASSERT_NE(screen, nullptr);
        EXPECT_NE(testsupport::childContainingText(screen, "gamelogo/" + std::to_string(logo) + ".png"), nullptr);
    }
}

}  // namespace

namespace {

TEST(HelloSceneBusyLayer, ShowsTheAnimatedBusyScreenAndHandsOverTheShuttle) {
    engine::LogCapture logs;
    testsupport::ClientHarness harness;
    engine::Scene* scene = engine::Scene::create();
    harness.runScene(scene);
    std::vector<engine::Node*> moved;
    std::vector<float> reached;  // where the shuttle was when it was handed over
    HelloScene::loadLogo(scene, [&](engine::Node* sprite) {
        moved.push_back(sprite);
        reached.push_back(sprite->getPosition().x);
        sprite->setPositionX(sprite->getPosition().x - 30);
    });

    engine::Node* busy = scene->getChildByTag(HelloScene::kBusyTag);
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->getChildren().size(), 6u) << harness.dump();
    EXPECT_FALSE(logs.contains("cannot load"));
    harness.advanceSeconds(1.05);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0], moved[1]);
    EXPECT_FLOAT_EQ(reached[0], 430);
    EXPECT_FLOAT_EQ(reached[1], 430);  // moved back by the caller each time: it shuttles in place
}

}  // namespace
