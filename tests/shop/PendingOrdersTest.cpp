/*
 * Checks how unanswered orders are kept in two places: a list capped at twenty, which is what gets
 * resent, and a property list file, which also keeps what the cap dropped. A new result enters
 * both, is sent, and is followed by the other orders in the list; an answer removes its order from
 * both. Tests fill the list directly, through a host report or by writing the file and calling
 * restart(), then compare the list, the file and the reports the server received.
 */
#include "ShopFixture.h"

#include "engine/PlistValue.h"
#include "engine/PropertyList.h"

#include <gtest/gtest.h>

namespace {

using shoptest::payment;
using shoptest::readText;

// The fields run: user id, order id, cid, pay type, goods id, goods item, the two prices, version,
// status. Both prices are 600 and the status is 0.
PrechargeInfo order(const std::string& id) { return {4711, id, "c9", 100, "022", 1, 600, 600, 37, 0}; }

// Creates the payment object up front, so a test that prepares its own file has to call restart()
// before the list reflects it.
class PendingOrdersTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        fee();
    }
    // The ids and statuses of the reports sent since `from`.
    std::vector<std::pair<std::string, int>> reportsSince(std::size_t from) {
        // `from` counts from the first report the server received, so 0 covers the whole test,
        // restarts included.
        std::vector<std::pair<std::string, int>> sent;
        const auto reports = orderReports();
        for (std::size_t i = from; i < reports.size(); ++i) sent.emplace_back(reports[i].pay_order_id(), reports[i].status());
        return sent;
    }
    // The count is taken before reporting, so frames that arrive while report() runs are included.
    // `reports` is the new order plus the pending orders expected to be resent with it.
    bool reportAndWait(const JavaCallbacks::PaymentResult& result, std::size_t reports) {
        const std::size_t before = orderReports().size();
        return report(result) && waitForReports(before + reports);
    }
    // A file that is missing or cannot be read gives a default value, so callers need not test for
    // it. The tree is returned by value: keep it in a variable while using a pointer that find()
    // returned.
    engine::PlistValue fileRoot() {
        auto root = engine::PropertyList::readFile(file(PendingOrders::kFileName).string());
        return root ? *root : engine::PlistValue();
    }
    void writeFile(const engine::PlistValue& root) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(engine::PropertyList::writeFile(file(PendingOrders::kFileName).string(), root));
    }
    // The next run reads the file again.
    void restart() {
        resetShop();
        fee();
    }
};

TEST_F(PendingOrdersTest, TheListHoldsTwentyAndTheFileKeepsWhatTheCapDropped) {
    for (int i = 0; i < 20; ++i) ShoppingFeelogic::addpreinfoQueue(order("Q" + std::to_string(i)));
    // Adding Q20 drops Q0, so 20 reports go out: Q20 itself and the 19 orders Q1 to Q19.
    ASSERT_TRUE(reportAndWait(payment("Q20"), 20));
    const auto ids = pendingIds();
    ASSERT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.front(), "Q1");
    EXPECT_EQ(ids.back(), "Q20");
    const auto sent = reportsSince(0);
    EXPECT_EQ(sent.front().first, "Q20");
    EXPECT_EQ(sent[1].first, "Q1");
    EXPECT_EQ(sent.back().first, "Q19");
    // The file holds 21 entries, one more than the list, because the cap does not touch it.
    EXPECT_EQ(fileRoot().keys().size(), 21u);
    EXPECT_NE(fileRoot().find("Q0"), nullptr);
}

TEST_F(PendingOrdersTest, StatusTwoIsReportedAsOneAndResentAsStored) {
    ASSERT_TRUE(reportAndWait(payment("S2", "2"), 1));
    ASSERT_TRUE(reportAndWait(payment("F1", "1"), 2));
    ASSERT_TRUE(reportAndWait(payment("T3"), 3));
    // The new result S2 goes out as 1, but its stored status stays 2, and the two resends carry
    // that 2. F1 has status 1 both times.
    EXPECT_EQ(reportsSince(0), (std::vector<std::pair<std::string, int>>{
                                   {"S2", 1}, {"F1", 1}, {"S2", 2}, {"T3", 0}, {"S2", 2}, {"F1", 1}}));
    // A failed payment is logged too.
    EXPECT_NE(readText(file("fee.log")).find("1||F1||"), std::string::npos);
}

TEST_F(PendingOrdersTest, AResultWithoutOrderIdStaysPendingAndGoesOutWithTheNextOne) {
    // The order id "0" counts as no id: the result is held, but neither reported nor logged by
    // itself.
    ASSERT_TRUE(report(payment("0")));
    EXPECT_EQ(pendingIds(), std::vector<std::string>{"0"});
    ASSERT_TRUE(reportAndWait(payment("U1"), 2));
    EXPECT_EQ(reportsSince(0), (std::vector<std::pair<std::string, int>>{{"U1", 0}, {"0", 0}}));
    const std::string log = readText(file("fee.log"));
    // The single line belongs to U1. Resending the order "0" adds no line either.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
}

TEST_F(PendingOrdersTest, TheSameIdTwiceIsHeldTwiceAndTheAnswerRemovesTheFirst) {
    JavaCallbacks::PaymentResult first = payment("D1");
    JavaCallbacks::PaymentResult second = payment("D1");
    second.totalPrice = 900;
    ASSERT_TRUE(reportAndWait(first, 1));
    // One report is expected here, not two, because the resend skips a listed order with the id
    // just sent.
    ASSERT_TRUE(reportAndWait(second, 1));
    EXPECT_EQ(reportsSince(0).size(), 2u) << "the list's copy is not sent again with the same result";
    EXPECT_EQ(pendingIds(), (std::vector<std::string>{"D1", "D1"}));

    Ans_S_ZJH_SERVER_ORDERINFO answer;
    answer.set_result(E_QZ_SUCCESS);
    answer.set_pay_order_id("D1");
    ASSERT_TRUE(push(404, answer));
    const auto left = ShoppingFeelogic::getpreinfoQueue();
    ASSERT_EQ(left.size(), 1u);
    // The first D1, at 600, is gone and the second, at 900, remains.
    EXPECT_EQ(left[0].total_price, 900);
    // The file keeps the order that is still pending.
    const engine::PlistValue root = fileRoot();
    // The file is keyed by order id and can hold one D1. After the first answer that entry has to
    // describe the order still pending, so removing the key outright would lose it. Index 6 is the
    // total price.
    const engine::PlistValue* kept = root.find("D1");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->item(6)->text(), "900");
    ASSERT_TRUE(push(404, answer));
    EXPECT_TRUE(pendingIds().empty());
    EXPECT_EQ(fileRoot().find("D1"), nullptr);
}

TEST_F(PendingOrdersTest, ALargerFileLeavesTheLastTwentyPendingAndKeepsEveryEntry) {
    engine::PlistValue root = engine::PlistValue::dictionary();
    // The entries keep the order of insertion. Sorted by text, F10 would come before F2 and the
    // last twenty would be others than F5 to F24.
    for (int i = 0; i < 25; ++i) PendingOrders::insertdict(order("F" + std::to_string(i)), root);
    writeFile(root);
    restart();
    const auto ids = pendingIds();
    ASSERT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.front(), "F5");
    EXPECT_EQ(ids.back(), "F24");
    // G1 pushes F5 out of the full list, so G1 and the 19 orders F6 to F24 are sent. The file
    // grows from 25 to 26.
    ASSERT_TRUE(reportAndWait(payment("G1"), 20));
    EXPECT_EQ(fileRoot().keys().size(), 26u);
    // Writing the list back must not shrink the file to the twenty orders listed.
    ShoppingFeelogic::restoreprefile();
    EXPECT_EQ(fileRoot().keys().size(), 26u);
}

TEST_F(PendingOrdersTest, EntriesThatAreNotTenStringsAreSkipped) {
    engine::PlistValue root = engine::PlistValue::dictionary();
    PendingOrders::insertdict(order("E1"), root);
    // E2 has nine strings, E3 ten items with an integer at index 4, and E4 is a string instead of
    // an array. The valid E5 after them shows that loading goes on past a bad entry.
    engine::PlistValue shortArray = engine::PlistValue::array();
    for (int i = 0; i < 9; ++i) shortArray.append(engine::PlistValue::string("1"));
    root.set("E2", shortArray);
    engine::PlistValue wrongType = *root.find("E1");
    engine::PlistValue numbers = engine::PlistValue::array();
    for (std::size_t i = 0; i < 10; ++i) numbers.append(i == 4 ? engine::PlistValue::integer(5) : *wrongType.item(i));
    root.set("E3", numbers);
    root.set("E4", engine::PlistValue::string("E4"));
    PendingOrders::insertdict(order("E5"), root);
    writeFile(root);
    restart();
    EXPECT_EQ(pendingIds(), (std::vector<std::string>{"E1", "E5"}));
}

TEST_F(PendingOrdersTest, TextsWithMarkupAndControlCharactersSurviveTheFile) {
    // The order id is also the dictionary key, so the markup has to survive in a key as well as in
    // a value.
    PrechargeInfo odd = order("O&1<2>\"3'");
    odd.cid = "a&b<c>d";
    // (The engine's property lists read a carriage return back as a line feed.)
    odd.goods_id = "x\x01y\tz\n";
    // Adding to the list writes the file by itself; no report or frame is needed before the
    // restart.
    ShoppingFeelogic::addpreinfoQueue(odd);
    restart();
    const auto loaded = ShoppingFeelogic::getpreinfoQueue();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], odd);
}

TEST_F(PendingOrdersTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
    {
        // The inner block closes the stream, so the text is on disk before restart() reads it.
        std::ofstream broken(file(PendingOrders::kFileName));
        broken << "<plist><dict><key>A";
    }
    restart();
    EXPECT_TRUE(pendingIds().empty());
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(harness.writableDir())) {
        if (entry.path().filename().string().starts_with("precharge.plist.unreadable")) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(aside[0]), "<plist><dict><key>A");
    // A new order starts a new file under the usual name, while the copy set aside keeps its
    // bytes.
    ASSERT_TRUE(reportAndWait(payment("R1"), 1));
    EXPECT_EQ(fileRoot().keys(), std::vector<std::string>{"R1"});
    EXPECT_EQ(readText(aside[0]), "<plist><dict><key>A");
}

TEST_F(PendingOrdersTest, OneOrderIsOneLineOfTheFeeLog) {
    JavaCallbacks::PaymentResult result = payment("L\n1");
    result.goodsName = "VIP\r\n1\x7f";
    ASSERT_TRUE(reportAndWait(result, 1));
    const std::string log = readText(file("fee.log"));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    // A control character becomes one blank: the line feed in the id gives "L 1", and the carriage
    // return and line feed in the name give two blanks.
    EXPECT_NE(log.find("||L 1||100||VIP  1 ||4711\n"), std::string::npos) << log;
}

// A U+0000 of the host app arrives as a NUL byte, which the file cannot keep: the texts are filed
// with a blank instead, and every later order still reaches the file.
TEST_F(PendingOrdersTest, ANulInAHostTextNeverBlocksTheFile) {
    ASSERT_TRUE(reportAndWait(payment("A1"), 1));
    // The length 3 keeps the bytes after the NUL, and the literal is split because "\02" would be
    // read as one octal character.
    JavaCallbacks::PaymentResult odd = payment(std::string("B\0" "2", 3));
    odd.cid = std::string("c\0", 2);
    odd.goodsCode = std::string("\0" "22", 3);
    ASSERT_TRUE(reportAndWait(odd, 2));
    ASSERT_TRUE(reportAndWait(payment("C3"), 3));
    EXPECT_EQ(reportsSince(0), (std::vector<std::pair<std::string, int>>{
                                   {"A1", 0}, {"B 2", 0}, {"A1", 0}, {"C3", 0}, {"A1", 0}, {"B 2", 0}}));
    // The blank is part of the id from the first filing on, so the key, the report and the resends
    // agree on "B 2".
    EXPECT_EQ(fileRoot().keys(), (std::vector<std::string>{"A1", "B 2", "C3"}));
    const engine::PlistValue root = fileRoot();
    const engine::PlistValue* filed = root.find("B 2");
    ASSERT_NE(filed, nullptr);
    EXPECT_EQ(filed->item(0)->text(), "c ");
    EXPECT_EQ(filed->item(1)->text(), " 22");

    Ans_S_ZJH_SERVER_ORDERINFO answer;
    answer.set_result(E_QZ_SUCCESS);
    answer.set_pay_order_id("C3");
    ASSERT_TRUE(push(404, answer));
    EXPECT_EQ(fileRoot().keys(), (std::vector<std::string>{"A1", "B 2"}));
    restart();
    EXPECT_EQ(pendingIds(), (std::vector<std::string>{"A1", "B 2"}));
}

// The cap dropped the order from the list, the file kept it; its answer removes it from the file,
// so that the next run does not report an answered order again.
TEST_F(PendingOrdersTest, AnAnswerForAnOrderTheCapDroppedRemovesItFromTheFile) {
    for (int i = 0; i < 21; ++i) ShoppingFeelogic::addpreinfoQueue(order("Q" + std::to_string(i)));
    ASSERT_NE(fileRoot().find("Q0"), nullptr);
    ASSERT_EQ(pendingIds().front(), "Q1");
    Ans_S_ZJH_SERVER_ORDERINFO answer;
    answer.set_result(E_QZ_SUCCESS);
    answer.set_pay_order_id("Q0");
    ASSERT_TRUE(push(404, answer));
    EXPECT_EQ(fileRoot().find("Q0"), nullptr);
    // From 21 entries the answer takes one. The list stays at twenty, since Q0 was no longer in
    // it.
    EXPECT_EQ(fileRoot().keys().size(), 20u);
    EXPECT_EQ(pendingIds().size(), 20u);
    // An answer for an id neither holds changes nothing.
    answer.set_pay_order_id("Z9");
    ASSERT_TRUE(push(404, answer));
    EXPECT_EQ(fileRoot().keys().size(), 20u);
}

// A report that arrives before the entry's filer is installed (the engine runs, the launch has
// not reached the shop yet) is filed by the main-thread handler.
TEST_F(PendingOrdersTest, AReportBeforeTheFilerIsInstalledIsFiledOnTheMainThread) {
    // Without a filer nothing is stored on the host thread, so the order depends on the
    // main-thread handler alone.
    JavaCallbacks::setPaymentResultFiler(nullptr);
    ASSERT_TRUE(reportAndWait(payment("E1"), 1));
    ShoppingFeelogic::installPaymentEntry();
    ASSERT_TRUE(reportAndWait(payment("E2"), 2));
    EXPECT_EQ(reportsSince(0), (std::vector<std::pair<std::string, int>>{{"E1", 0}, {"E2", 0}, {"E1", 0}}));
    EXPECT_EQ(pendingIds(), (std::vector<std::string>{"E1", "E2"}));
    // E2 passes through both the filer and the handler, yet it is held and filed once.
    EXPECT_EQ(fileRoot().keys(), (std::vector<std::string>{"E1", "E2"}));
    EXPECT_EQ(ShoppingFeelogic::getpreinfoQueue()[0].user_id, 4711);
}

}  // namespace
