#include "ShopFixture.h"

#include "engine/FileUtils.h"
#include "engine/PropertyList.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

using shoptest::payment;

// Where the child process kills itself while the client handles the report of order "ORD2".
enum class KillPoint {
    EntryReturned,   // the native entry returned; the main thread has not run the hand-over
    HandOver,        // the main thread starts the hand-over
    ReportsSent,     // the server receives the order's report
    LogWritten,      // the "fee.log" line is written
    AnswerArrived,   // the server's answer to the report was handled
    CreditArrived,   // the credit was handled and the purchase requested
};

constexpr const char* kDirectoryVariable = "SHOP_KILL_TEST_DIRECTORY";

class OrderKillTest : public shoptest::ShopFixture, public ::testing::WithParamInterface<KillPoint> {
protected:
    // The parent's writable directory; the child, started again for the death test, finds it in
    // the environment.
    std::string sharedDirectory() {
        if (const char* inherited = std::getenv(kDirectoryVariable)) return inherited;
        setenv(kDirectoryVariable, harness.writableDir().c_str(), 1);
        return harness.writableDir().string();
    }

    static void kill() { std::raise(SIGKILL); }

    // Runs in the child: one order stays unanswered, then "ORD2" is reported and the process
    // dies at `point`.
    void runUntilKilled(KillPoint point, const std::string& directory) {
        resetShop();
        engine::FileUtils::getInstance()->setWritablePath(directory);
        ASSERT_TRUE(report(payment("P1")));
        ASSERT_TRUE(waitForReports(1));

        server.onSub(404, [point](const testsupport::ReceivedFrame& frame) -> std::vector<std::string> {
            const auto order = frame.message<Req_S_ZJH_SERVER_ORDERINFO>();
            if (!order || order->pay_order_id() != "ORD2") return {};
            if (point == KillPoint::ReportsSent) kill();
            if (point < KillPoint::AnswerArrived) return {};
            Ans_S_ZJH_SERVER_ORDERINFO answer;
            answer.set_result(E_QZ_SUCCESS);
            answer.set_pay_order_id("ORD2");
            Ans_S_ZJH_SERVER_PUBLIC credit;
            credit.set_type(26);
            credit.set_result(E_QZ_SUCCESS);
            credit.set_extension1(1);
            credit.set_extension3(6);
            credit.set_extension7("022");
            return {testsupport::FakeGameServer::messageFrame(404, 106, answer),
                    testsupport::FakeGameServer::messageFrame(26, 106, credit)};
        });
        if (point == KillPoint::HandOver) {
            JavaCallbacks::setPaymentResultHandler([](const JavaCallbacks::PaymentResult&) { kill(); });
        }
        shoptest::reportFromHostThread(payment("ORD2"));
        if (point == KillPoint::EntryReturned) kill();

        const auto logged = [this] { return shoptest::readText(file("fee.log")).find("ORD2") != std::string::npos; };
        const auto answered = [this] { return pendingIds() == std::vector<std::string>{"P1"}; };
        const auto credited = [this] { return !server.framesWithSub(401).empty(); };
        switch (point) {
        case KillPoint::LogWritten:
            framesUntil(logged, 100);
            break;
        case KillPoint::AnswerArrived:
            framesUntil(answered, 100);
            break;
        case KillPoint::CreditArrived:
            framesUntil(credited, 100);
            break;
        default:
            framesUntil([] { return false; }, 100);
            break;
        }
        kill();
    }
};

TEST_P(OrderKillTest, AFreshClientFindsEveryUnansweredOrderOnceAndSendsItWithTheNextResult) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const KillPoint point = GetParam();
    const std::string directory = sharedDirectory();
    EXPECT_EXIT(runUntilKilled(point, directory), ::testing::KilledBySignal(SIGKILL), "");
    unsetenv(kDirectoryVariable);

    const auto root = engine::PropertyList::readFile(file("precharge.plist").string());
    ASSERT_TRUE(root) << "the file parses";
    const bool answered = point >= KillPoint::AnswerArrived;
    const std::vector<std::string> unanswered =
        answered ? std::vector<std::string>{"P1"} : std::vector<std::string>{"P1", "ORD2"};
    EXPECT_EQ(root->keys(), unanswered);

    resetShop();
    fee();
    EXPECT_EQ(pendingIds(), unanswered);

    ASSERT_TRUE(report(payment("N1")));
    ASSERT_TRUE(waitForReports(1 + unanswered.size()));
    std::vector<std::string> sentIds;
    for (const auto& order : orderReports()) sentIds.push_back(order.pay_order_id());
    std::vector<std::string> expected{"N1"};
    expected.insert(expected.end(), unanswered.begin(), unanswered.end());
    EXPECT_EQ(sentIds, expected);
}

const char* killPointText(KillPoint point) {
    constexpr const char* names[] = {"EntryReturned", "HandOver", "ReportsSent", "LogWritten", "AnswerArrived",
                                     "CreditArrived"};
    return names[static_cast<int>(point)];
}
void PrintTo(KillPoint point, std::ostream* os) { *os << killPointText(point); }
std::string killPointName(const ::testing::TestParamInfo<KillPoint>& info) { return killPointText(info.param); }

INSTANTIATE_TEST_SUITE_P(EachStep, OrderKillTest,
                         ::testing::Values(KillPoint::EntryReturned, KillPoint::HandOver, KillPoint::ReportsSent,
                                           KillPoint::LogWritten, KillPoint::AnswerArrived, KillPoint::CreditArrived),
                         killPointName);

}  // namespace
