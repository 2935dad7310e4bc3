/*
 * Drives the message pump without a network: frames are put straight on the queue, and main-loop
 * steps make the pump take them off one at a time. Ordinary frames go to the notification's
 * observers, while 516 and 517 are handled centrally and show up as a flag or an alert. The tests
 * also cover holding the queue, asking for it during a delivery, and shutting the pump down.
 */
#include "SessionFixture.h"

#include "widgets/Alert.h"
#include "core/Util.h"
#include "support/ClientHarness.h"
#include "ted.pb.h"

#include <cstring>
#include <future>

namespace nettest {
namespace {

class TreatyAnalysisTest : public SessionFixture {
protected:
    void SetUp() override {
        // The base goes first: it starts the scene and creates the pump whose deliveries are
        // recorded here.
        SessionFixture::SetUp();
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref* object) { delivered.push_back(MsgBufferNotice::of(object).m_type); },
            TreatyAnalysis::kNotification);
    }
    static void queue(const std::string& bytes) {
        // The size is passed explicitly because a frame's header contains zero bytes.
        TreatyAnalysis::analysisDatagram(MsgBuffer(bytes.data(), static_cast<int>(bytes.size())));
    }
    static std::vector<Alert*> alerts() {
        return testsupport::ClientHarness::alertsOn(engine::Director::getInstance()->getRunningScene());
    }
    std::vector<int> delivered;
};

TEST_F(TreatyAnalysisTest, DeliversOneFramePerFrameWithItsBody) {
    std::string body;
    engine::NotificationCenter::getInstance()->addObserver(
        &body,
        [&body](engine::Ref* object) {
            const MsgBuffer& frame = MsgBufferNotice::of(object);
            // Assigning by length also handles the empty body: the second frame replaces "xyz"
            // with nothing.
            body.assign(frame.m_body, static_cast<std::size_t>(frame.m_bodyLen));
        },
        TreatyAnalysis::kNotification);
    queue(FakeGameServer::frame(805, 100, "xyz"));
    queue(FakeGameServer::frame(2010, 105));
    frame();
    EXPECT_EQ(delivered, (std::vector<int>{805}));
    EXPECT_EQ(body, "xyz");
    frame();
    EXPECT_EQ(delivered, (std::vector<int>{805, 2010}));
    EXPECT_TRUE(body.empty());
    EXPECT_TRUE(logs.contains("GAME_MSG_NODIFY_MATCHOVER"));
}

TEST_F(TreatyAnalysisTest, AHandlerMayAskForTheQueueWhileItsFrameIsDelivered) {
    // Asked from another thread, so that a delivery under the queue lock shows as a wait.
    std::future<std::size_t> askedDuringDelivery;
    bool answeredInTime = false;
    engine::NotificationCenter::getInstance()->addObserver(
        &askedDuringDelivery,
        [&](engine::Ref*) {
            // Forces a real second thread; a deferred call would not start by itself, and wait_for
            // would never report it ready.
            askedDuringDelivery = std::async(std::launch::async, [] { return TreatyAnalysis::queuedCount(); });
            // The wait is bounded so that a delivery made under the lock fails the test instead of
            // hanging it: the handler returns, the lock is released and the answer still arrives.
            answeredInTime = askedDuringDelivery.wait_for(2s) == std::future_status::ready;
        },
        TreatyAnalysis::kNotification);
    queue(FakeGameServer::frame(805, 100));
    queue(FakeGameServer::frame(806, 100));
    // A single step on purpose: of two queued frames one is delivered, so the answer must be 1,
    // and a second delivery would overwrite the future.
    frame();
    EXPECT_TRUE(answeredInTime);
    EXPECT_EQ(askedDuringDelivery.get(), 1u);  // the delivered frame is already off the queue
    engine::NotificationCenter::getInstance()->removeAllObservers(&askedDuringDelivery);
}

TEST_F(TreatyAnalysisTest, ShutdownLeavesNothingScheduledAndFreesThePump) {
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    const std::size_t timersBefore = scheduler->timerCount();
    TreatyAnalysis* pump = TreatyAnalysis::sharedTreatyAnalysis();
    // Keeps the object alive past the shutdown, so that the scheduler can be asked about it and
    // its count read. Only this hold may remain afterwards.
    pump->retain();
    TreatyAnalysis::sharedTreatyAnalysisEND();
    EXPECT_FALSE(scheduler->isScheduled(pump, engine::Scheduler::selectorKey(&TreatyAnalysis::updateTheData)));
    EXPECT_FALSE(scheduler->hasUpdate(pump));
    EXPECT_EQ(scheduler->timerCount(), timersBefore - 1);
    EXPECT_EQ(pump->getReferenceCount(), 1u);  // only this test's hold is left
    pump->release();

    // With the pump gone, a frame can still be queued but no step delivers it.
    queue(FakeGameServer::frame(805, 100));
    frame();
    EXPECT_TRUE(delivered.empty());
}

TEST_F(TreatyAnalysisTest, HeldFramesWaitIncludingCentralNoticesThenArriveInOrder) {
    auto* game = gameData::sharedGameData();
    game->holdMessages = true;
    queue(FakeGameServer::frame(519, 102));
    queue(FakeGameServer::frame(516, 100));
    queue(FakeGameServer::frame(512, 103));
    frame(10);
    EXPECT_TRUE(delivered.empty());
    // A 516 frame sets this flag when it is handled, so false shows that the hold applies to
    // central notices too.
    EXPECT_FALSE(BSDSocketTest::isALongDistanceLogin.load());
    EXPECT_EQ(TreatyAnalysis::queuedCount(), 3u);

    game->holdMessages = false;
    // One step per frame: the middle one is used up centrally, which is why observers see just 519
    // and 512, still in order.
    frame(3);
    EXPECT_EQ(delivered, (std::vector<int>{519, 512}));
    EXPECT_TRUE(BSDSocketTest::isALongDistanceLogin.load());
}

TEST_F(TreatyAnalysisTest, CentralNoticesNeverReachTheObservers) {
    Req_S_OTHER_SYS_NOTIFY notice;
    notice.set_msg("\xE7\xB3\xBB\xE7\xBB\x9F\xE7\xBB\xB4\xE6\x8A\xA4");  // 系统维护
    queue(FakeGameServer::frame(517, 100, notice.SerializeAsString()));
    queue(FakeGameServer::frame(516, 100));
    queue(FakeGameServer::frame(808, 100));
    frame(3);
    EXPECT_EQ(delivered, (std::vector<int>{808}));
    // Only the 517 notice has its alert so far; it carries the server's text and has no delegate
    // to answer to.
    auto shown = alerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Util::a2u(shown[0]->titleText), "系统提示");
    EXPECT_EQ(Util::a2u(shown[0]->contentText), "系统维护");
    EXPECT_EQ(shown[0]->getTag(), -1);
    EXPECT_EQ(shown[0]->alertDelegate, nullptr);

    handOverFrames();  // the logged-in-elsewhere alert follows 0.1 s later
    shown = alerts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(Util::a2u(shown[1]->contentText), "您的账号异地登陆，如果不是您本人，请修改密码后重新登陆！");
    EXPECT_EQ(shown[1]->alertDelegate, QZCallBack::existing());
}

TEST_F(TreatyAnalysisTest, LongNoticeIsCutAtACharacterBoundary) {
    std::string text;
    for (int i = 0; i < 515; ++i) text += "\xE5\x85\xAC";  // 公: two GBK bytes each, 1,030 in all
    Req_S_OTHER_SYS_NOTIFY notice;
    notice.set_msg(text);
    queue(FakeGameServer::frame(517, 100, notice.SerializeAsString()));
    frame();
    const auto shown = alerts();
    ASSERT_EQ(shown.size(), 1u);
    const std::size_t kept = std::strlen(shown[0]->contentText);
    // 1022 bytes are 511 whole characters of two bytes. The comparison below converts back to
    // UTF-8, where the same 511 characters take three bytes each, 1533 in all; half a character at
    // the end would break the match.
    EXPECT_EQ(kept, 1022u);
    EXPECT_EQ(Util::a2u(shown[0]->contentText), text.substr(0, 511 * 3));
}

}  // namespace
}  // namespace nettest
