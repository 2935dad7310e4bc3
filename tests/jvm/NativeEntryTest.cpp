/*
 * Checks that reports entering native code through jvm::reportFromHostThread reach the handlers
 * registered in JavaCallbacks. One-way reports have to wait for a main-loop step and then run on
 * the stepping thread, while the server address question is answered without a step. The one-way
 * tests install a handler that calls delivered(), report, and then step the Director with
 * stepUntil. The fixture starts from a fresh Director and drops handlers and Director again at the
 * end.
 */
#include <gtest/gtest.h>

#include <thread>

#include "JvmSuite.h"
#include "core/JavaCallbacks.h"
#include "engine/Director.h"

namespace {

// Runs main-loop steps until `done` holds, at most `frames` steps.
template <class Done>
bool stepUntil(Done done, int frames = 10) {
    // The condition is tested before each step, so one that already holds costs no step, and a
    // delivery that never comes ends the loop after `frames` steps instead of hanging the test.
    for (int i = 0; i < frames && !done(); ++i) engine::Director::getInstance()->mainLoopStep();
    return done();
}

class NativeEntry : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Director::getInstance();
        // SetUp runs on the same thread as the test body, which steps the main loop, so this id is
        // what delivered() compares with.
        mainThread = std::this_thread::get_id();
    }
    void TearDown() override {
        // The handlers still hold references to locals of the finished test body, so they are
        // dropped before anything can call them again.
        JavaCallbacks::clearHandlers();
        engine::Director::reset();
    }

    // Records a delivery and on which thread it ran.
    void delivered() {
        ++deliveries;
        onMainThread = std::this_thread::get_id() == mainThread;
    }

    std::thread::id mainThread;
    int deliveries = 0;
    bool onMainThread = false;
};

}  // namespace

TEST_F(NativeEntry, PaymentResultFromAHostThreadArrivesConvertedOnTheMainThreadAfterAStep) {
    JavaCallbacks::PaymentResult got;
    JavaCallbacks::setPaymentResultHandler([&](const JavaCallbacks::PaymentResult& result) {
        got = result;
        delivered();
    });
    // Texts and numbers travel as two lists and are interleaved in the result: 1, 600, 600 land
    // between the fifth and the sixth text, and the last number, 99, has no place in the expected
    // record.
    jvm::reportFromHostThread("callBackC2",
                              {"1", "A2014", "3", "022", "\xE4\xBC\x9A\xE5\x91\x98", "1008", "12"},
                              {1, 600, 600, 99});
    // No step has run yet, so a handler called straight from the reporting thread would show up
    // here.
    EXPECT_EQ(deliveries, 0);
    ASSERT_TRUE(stepUntil([&] { return deliveries > 0; }));
    EXPECT_TRUE(onMainThread);
    const JavaCallbacks::PaymentResult expected{"1", "A2014", "3", "022", "\xE4\xBC\x9A\xE5\x91\x98", 1, 600, 600,
                                                "1008", "12"};
    EXPECT_EQ(got, expected);
}

TEST_F(NativeEntry, PageAndVolumeReportsArriveOnTheMainThread) {
    struct Case {
        const char* entry;
        std::vector<std::string> texts;
        void (*install)(std::function<void()>);
    };
    const Case cases[] = {
        {"JavaGameActivitys", {}, &JavaCallbacks::setActivityPageClosedHandler},
        {"updateApkbackSize", {"ignored"}, &JavaCallbacks::setSystemVolumeChangedHandler},
        {"JavaCamerac", {}, &JavaCallbacks::setOutsidePageFinishedHandler},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The cases share the fixture's counters. Without this reset the second case would satisfy
        // stepUntil with the delivery of the first.
        deliveries = 0;
        onMainThread = false;
        c.install([this] { delivered(); });
        jvm::reportFromHostThread(c.entry, c.texts, {});
        EXPECT_EQ(deliveries, 0);
        ASSERT_TRUE(stepUntil([&] { return deliveries > 0; }));
        EXPECT_EQ(deliveries, 1);
        EXPECT_TRUE(onMainThread);
    }
}

TEST_F(NativeEntry, HeadImageIdArrivesOnTheMainThread) {
    std::string imageId;
    JavaCallbacks::setHeadImageUpdatedHandler([&](const std::string& id) {
        imageId = id;
        delivered();
    });
    jvm::reportFromHostThread("JavaImageUpdateNativeSuc", {"h_20931"}, {});
    ASSERT_TRUE(stepUntil([&] { return deliveries > 0; }));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(imageId, "h_20931");
}

TEST_F(NativeEntry, ServerAddressIsAnsweredOnTheHostThread) {
    JavaCallbacks::setServerAddressSource([] { return JavaCallbacks::ServerAddress{"10.0.0.7", 8001}; });
    // There is no stepUntil here: the caller waits for a value, so host and port must be in the
    // answer, joined by a slash, when the report returns.
    jvm::reportFromHostThread("getIPnative", {}, {});
    EXPECT_EQ(jvm::lastReportAnswer(), "10.0.0.7/8001");
}
