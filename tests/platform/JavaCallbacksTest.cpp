/*
 * Tests how reports from the Java side reach the game. A report may come from any thread; it is
 * posted to the director and its handler runs in a later main loop step, so the tests step the
 * loop by hand and watch when the handler fires. Handlers and the director are process-wide, and
 * the fixture resets them around each test.
 */
#include "core/JavaCallbacks.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/Director.h"
#include "platform/LocalJavaHost.h"
#include "support/ProcessState.h"

namespace {

class JavaCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        engine::Director::reset();
    }
    void TearDown() override {
        // The handlers capture locals of the test by reference and must not outlive it.
        JavaCallbacks::clearHandlers();
        engine::Director::reset();
    }
};

}  // namespace

TEST_F(JavaCallbacksTest, HostHandlerReportingFromAnotherThreadTakesEffectOnlyInAMainLoopStep) {
    engine::Director* director = engine::Director::getInstance();
    platform::LocalJavaHost host;
    std::thread reporter;
    // The host pays later, from a thread of its own, as the real host does.
    host.setHandler("FeeTypeHuafei", [&](const platform::JavaCall& call) {
        JavaCallbacks::PaymentResult result;
        result.status = "0";
        result.orderId = "A77";
        result.goodsCode = std::get<std::string>(call.args[0]);
        result.totalPrice = std::get<int>(call.args[1]);
        // The result is captured by copy, because the handler returns, and its local goes away,
        // while the thread may still be running.
        reporter = std::thread([result] { JavaCallbacks::paymentResult(result); });
    });
    std::vector<JavaCallbacks::PaymentResult> delivered;
    std::vector<bool> onMainThread;
    const auto mainThread = std::this_thread::get_id();
    JavaCallbacks::setPaymentResultHandler([&](const JavaCallbacks::PaymentResult& result) {
        delivered.push_back(result);
        onMainThread.push_back(std::this_thread::get_id() == mainThread);
    });

    ASSERT_TRUE(host.callVoid("FeeTypeHuafei", "(Ljava/lang/String;II)V", {"019", 2, 77}));
    // After the join the report is certainly posted, so an empty list shows that it is waiting for
    // the main loop rather than still on its way.
    reporter.join();
    EXPECT_TRUE(delivered.empty());
    director->mainLoopStep();
    EXPECT_TRUE(delivered.empty()) << "handed over 0.1 s later, not in the next frame";
    for (int frame = 0; frame < 10 && delivered.empty(); ++frame) director->mainLoopStep();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].orderId, "A77");
    EXPECT_EQ(delivered[0].goodsCode, "019");
    EXPECT_EQ(delivered[0].totalPrice, 2);
    EXPECT_TRUE(onMainThread[0]);
    // Ten more frames would reveal a report delivered twice.
    for (int frame = 0; frame < 10; ++frame) director->mainLoopStep();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(JavaCallbacksTest, HandlerIsLookedUpWhenTheStepRunsAndAMissingOneDropsTheReport) {
    engine::Director* director = engine::Director::getInstance();
    int closed = 0;
    // Reported before its handler exists, yet counted, since the handler is looked up only when
    // the step runs. The other report below never gets one and is dropped.
    JavaCallbacks::activityPageClosed();
    JavaCallbacks::setActivityPageClosedHandler([&] { ++closed; });
    JavaCallbacks::outsidePageFinished();
    for (int frame = 0; frame < 10; ++frame) director->mainLoopStep();
    EXPECT_EQ(closed, 1);
}

TEST_F(JavaCallbacksTest, ReportBeforeTheEngineRunsIsDroppedWithoutMakingADirector) {
    std::thread([] { JavaCallbacks::systemVolumeChanged(); }).join();
    EXPECT_EQ(engine::Director::instanceIfExists(), nullptr);
}

TEST_F(JavaCallbacksTest, ServerAddressIsHostSlashPort) {
    // With no source set the host is empty and the port 0.
    EXPECT_EQ(JavaCallbacks::serverAddress(), "/0");
    JavaCallbacks::setServerAddressSource([] { return JavaCallbacks::ServerAddress{"192.168.1.20", 7000}; });
    EXPECT_EQ(JavaCallbacks::serverAddress(), "192.168.1.20/7000");
}
