#include "ShopFixture.h"

#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using shoptest::payment;

// Where the child process kills itself while the client handles the report of order "ORD2".
enum class KillPoint {
    ListBeforeFile,  // the order is in the list; the file's write has not begun
    TornTemporary,   // the new file's temporary holds half its text
    DuringRename,    // the temporary is whole; it has not been renamed over the file
    EntryReturned,   // the native entry returned; the main thread has not run the hand-over
    HandOver,        // the main thread starts the hand-over
    ReportsSent,     // the server receives the order's report
    LogWritten,      // the "fee.log" line is written
    AnswerArrived,   // the server's answer to the report was handled
    CreditArrived,   // the credit was handled and the purchase requested
};

const char* killPointText(KillPoint point) {
    constexpr const char* names[] = {"ListBeforeFile", "TornTemporary", "DuringRename",  "EntryReturned", "HandOver",
                                     "ReportsSent",    "LogWritten",    "AnswerArrived", "CreditArrived"};
    return names[static_cast<int>(point)];
}

// What the child prints when it reaches its kill point; the death test matches it.
std::string markerOf(KillPoint point) { return std::string("reached kill point ") + killPointText(point); }

[[noreturn]] void killAt(KillPoint point) {
    const std::string marker = markerOf(point) + "\n";
    if (::write(STDERR_FILENO, marker.data(), marker.size()) < 0) std::abort();
    std::raise(SIGKILL);
    std::abort();
}

// The child's last resort when its kill point never came: no marker, so the test fails.
[[noreturn]] void killUnmarked() {
    std::raise(SIGKILL);
    std::abort();
}

// The point of the order file's write at which the child dies; none in the parent.
std::atomic<int> armedFilePoint{-1};

bool armed(KillPoint point) { return armedFilePoint.load() == static_cast<int>(point); }

bool isOrderFile(std::string_view path) { return path.ends_with(std::string("/") + PendingOrders::kFileName); }
bool isOrderTemporary(std::string_view path) {
    return path.find(std::string("/") + PendingOrders::kFileName + ".") != std::string_view::npos;
}

std::string pathOf(int fd) {
    char path[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

template <class Function>
Function* libraryFunction(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The atomic file writer's steps pass through these (this test program's definitions come before
// the C library's); an armed child dies inside the write of the order file.
extern "C" int mkostemp(char* pattern, int flags) {
    if (armed(KillPoint::ListBeforeFile) && isOrderTemporary(pattern)) killAt(KillPoint::ListBeforeFile);
    static auto* const next = libraryFunction<int(char*, int)>("mkostemp");
    return next(pattern, flags);
}

extern "C" int fsync(int fd) {
    if (armed(KillPoint::TornTemporary) && isOrderTemporary(pathOf(fd))) {
        struct stat written {};
        if (::fstat(fd, &written) == 0 && ::ftruncate(fd, written.st_size / 2) == 0) killAt(KillPoint::TornTemporary);
    }
    static auto* const next = libraryFunction<int(int)>("fsync");
    return next(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (armed(KillPoint::DuringRename) && isOrderFile(to)) killAt(KillPoint::DuringRename);
    static auto* const next = libraryFunction<int(const char*, const char*)>("rename");
    return next(from, to);
}

namespace {

constexpr const char* kDirectoryVariable = "SHOP_KILL_TEST_DIRECTORY";

// An environment variable set for the child and put back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class OrderKillTest : public shoptest::ShopFixture, public ::testing::WithParamInterface<KillPoint> {
protected:
    // The temporaries of the order file's writer in the writable directory.
    std::vector<std::string> temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(harness.writableDir())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(std::string(PendingOrders::kFileName) + ".")) names.push_back(name);
        }
        return names;
    }

    // Runs in the child: one order stays unanswered, then "ORD2" is reported and the process
    // dies at `point`, printing its marker.
    void runUntilKilled(KillPoint point, const std::string& directory) {
        resetShop();
        engine::FileUtils::getInstance()->setWritablePath(directory);
        ASSERT_TRUE(report(payment("P1")));
        ASSERT_TRUE(waitForReports(1));

        server.onSub(404, [point](const testsupport::ReceivedFrame& frame) -> std::vector<std::string> {
            const auto order = frame.message<Req_S_ZJH_SERVER_ORDERINFO>();
            if (!order || order->pay_order_id() != "ORD2") return {};
            if (point == KillPoint::ReportsSent) killAt(point);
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
            JavaCallbacks::setPaymentResultHandler([](const JavaCallbacks::PaymentResult&) { killAt(KillPoint::HandOver); });
        }
        armedFilePoint = static_cast<int>(point);
        shoptest::reportFromHostThread(payment("ORD2"));
        if (point == KillPoint::EntryReturned) killAt(point);

        const std::filesystem::path feeLog = std::filesystem::path(directory) / "fee.log";
        const auto logged = [feeLog] { return shoptest::readText(feeLog).find("ORD2") != std::string::npos; };
        const auto answered = [this] { return pendingIds() == std::vector<std::string>{"P1"}; };
        const auto credited = [this] { return !server.framesWithSub(401).empty(); };
        switch (point) {
        case KillPoint::LogWritten:
            if (framesUntil(logged, 100)) killAt(point);
            break;
        case KillPoint::AnswerArrived:
            if (framesUntil(answered, 100)) killAt(point);
            break;
        case KillPoint::CreditArrived:
            if (framesUntil(credited, 100)) killAt(point);
            break;
        default:
            framesUntil([] { return false; }, 100);
            break;
        }
        killUnmarked();
    }
};

TEST_P(OrderKillTest, AFreshClientFindsEveryUnansweredOrderOnceAndSendsItWithTheNextResult) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const KillPoint point = GetParam();
    const char* inherited = std::getenv(kDirectoryVariable);
    const std::string directory = inherited ? inherited : harness.writableDir().string();
    {
        // The child finds the parent's writable directory, and makes its own temporary folder in
        // one the parent removes.
        testsupport::TempDirectory childTemporaries;
        ScopedVariable shared(kDirectoryVariable, directory);
        ScopedVariable temporary("TMPDIR", childTemporaries.location());
        EXPECT_EXIT(runUntilKilled(point, directory), ::testing::KilledBySignal(SIGKILL), markerOf(point));
        EXPECT_FALSE(std::filesystem::is_empty(childTemporaries.location())) << "the child's folder is removed here";
    }

    const auto root = engine::PropertyList::readFile(file("precharge.plist").string());
    ASSERT_TRUE(root) << "the file parses";
    const bool filed = point > KillPoint::DuringRename;
    const bool answered = point >= KillPoint::AnswerArrived;
    const std::vector<std::string> unanswered =
        filed && !answered ? std::vector<std::string>{"P1", "ORD2"} : std::vector<std::string>{"P1"};
    EXPECT_EQ(root->keys(), unanswered);
    const bool leftTemporary = point == KillPoint::TornTemporary || point == KillPoint::DuringRename;
    EXPECT_EQ(temporaries().size(), leftTemporary ? 1u : 0u);

    resetShop();
    fee();
    EXPECT_EQ(pendingIds(), unanswered);
    EXPECT_TRUE(temporaries().empty()) << "the start removes what a killed write left";

    ASSERT_TRUE(report(payment("N1")));
    ASSERT_TRUE(waitForReports(1 + unanswered.size()));
    std::vector<std::string> sentIds;
    for (const auto& order : orderReports()) sentIds.push_back(order.pay_order_id());
    std::vector<std::string> expected{"N1"};
    expected.insert(expected.end(), unanswered.begin(), unanswered.end());
    EXPECT_EQ(sentIds, expected);
}

void PrintTo(KillPoint point, std::ostream* os) { *os << killPointText(point); }
std::string killPointName(const ::testing::TestParamInfo<KillPoint>& info) { return killPointText(info.param); }

INSTANTIATE_TEST_SUITE_P(EachStep, OrderKillTest,
                         ::testing::Values(KillPoint::ListBeforeFile, KillPoint::TornTemporary, KillPoint::DuringRename,
                                           KillPoint::EntryReturned, KillPoint::HandOver, KillPoint::ReportsSent,
                                           KillPoint::LogWritten, KillPoint::AnswerArrived, KillPoint::CreditArrived),
                         killPointName);

}  // namespace
