/*
 * Follows a payment from the host app's report to the delivered goods. A result reported on a host
 * thread is filed in precharge.plist there, and the main thread then sends it in a frame with sub
 * 404, with older pending orders behind it. The server's answer clears the order, a credit push
 * (sub 26) adds ingots and sets off the purchase (sub 401), and the purchase answer sets the new
 * balances. The last test drops the payment object and lets a new one carry on from the file.
 */
#include "ShopFixture.h"

#include "engine/Clock.h"
#include "engine/PropertyList.h"
#include "shop/ShopLinks.h"

#include <gtest/gtest.h>

namespace {

using shoptest::payment;
using shoptest::readText;

class PaymentResultTest : public shoptest::ShopFixture {};

// A missing key gives an empty vector, so a lost order shows up as a failed comparison and not as
// a null access.
std::vector<std::string> fileStrings(const engine::PlistValue& root, const std::string& key) {
    std::vector<std::string> texts;
    if (const engine::PlistValue* entry = root.find(key)) {
        for (std::size_t i = 0; i < entry->size(); ++i) texts.push_back(entry->item(i)->text());
    }
    return texts;
}

TEST_F(PaymentResultTest, ReportBeforeTheLobbyAsksForThePaymentObjectIsFiledReportedAndLogged) {
    // An older order still waits for its answer.
    ShoppingFeelogic::addpreinfoQueue({4711, "OLD7", "c1", 20, "000", 1, 2, 2, 36, 0});
    // 2014-03-05 09:07:00.123456 UTC.
    const engine::ScopedClockOverride clock({1394010420, 123456});
    shoptest::reportFromHostThread(payment("ORD1"));

    // Filed on the host thread, before the main thread runs.
    const auto root = engine::PropertyList::readFile(file("precharge.plist").string());
    ASSERT_TRUE(root);
    // The values are filed as text in a fixed order: index 3 is the order id, 5 the status, 6 the
    // total price and 8 the user id. Other tests pick out single entries by these positions.
    EXPECT_EQ(fileStrings(*root, "ORD1"),
              (std::vector<std::string>{"c9", "022", "1", "ORD1", "100", "0", "600", "600", "4711", "37"}));
    EXPECT_EQ(pendingIds(), (std::vector<std::string>{"OLD7", "ORD1"}));

    ASSERT_TRUE(framesUntil([&] { return server.framesWithSub(404).size() >= 2; }, 100));
    const auto reports = orderReports();
    ASSERT_EQ(reports.size(), 2u);
    // The new order is sent first and the older one follows, although the list holds OLD7 before
    // ORD1.
    const auto& first = reports[0];
    EXPECT_EQ(first.user_id(), 4711u);
    EXPECT_EQ(first.pay_order_id(), "ORD1");
    EXPECT_EQ(first.cid(), "c9");
    EXPECT_EQ(first.pay_type(), 100u);
    EXPECT_EQ(first.goods_id(), "022");
    EXPECT_EQ(first.goods_item(), 1);
    EXPECT_EQ(first.unit_price(), 600);
    EXPECT_EQ(first.total_price(), 600);
    EXPECT_EQ(first.version(), 37u);
    EXPECT_EQ(first.status(), 0);
    EXPECT_EQ(server.framesWithSub(404)[0].main, 106);
    EXPECT_EQ(reports[1].pay_order_id(), "OLD7");
    EXPECT_EQ(reports[1].pay_type(), 20u);
    EXPECT_EQ(reports[1].version(), 36u);

    // The long number is the seconds 1394010420, the milliseconds 123 (from 123456 microseconds)
    // and the status 0, written without separators. Date parts carry no leading zeros.
    EXPECT_EQ(readText(file("fee.log")), "end2014:3:5:9:7:0:13940104201230||ORD1||100||VIP1||4711\n");
    EXPECT_EQ(fee()->goods_id, "022");
    EXPECT_EQ(fee()->user_id, "4711");
}

TEST_F(PaymentResultTest, AnOrderFiledWithAnOlderUserIdGetsTheLoginRecordsOnceTheMainThreadRuns) {
    fee();
    // A new login record that no frame has followed yet.
    record().user_id = 4800;
    shoptest::reportFromHostThread(payment("U9"));
    // No frame has run since the record changed, so the host thread could file only the id the
    // payment object already knew.
    EXPECT_EQ(ShoppingFeelogic::getpreinfoQueue().at(0).user_id, 4711);
    ASSERT_TRUE(framesUntil([&] { return ShoppingFeelogic::getpreinfoQueue().at(0).user_id == 4800; }, 100));
    const auto root = engine::PropertyList::readFile(file("precharge.plist").string());
    ASSERT_TRUE(root);
    // Index 8 is the user id. The correction has to reach the file as well as the list, or the
    // next run would load 4711 again.
    EXPECT_EQ(fileStrings(*root, "U9").at(8), "4800");
}

TEST_F(PaymentResultTest, AnswerRemovesTheOrderAndTheIngotCreditBuysTheGoodsPaidFor) {
    int shopRefreshes = 0;
    int lobbyRefreshes = 0;
    ShopLinks::get().updateShop = [&] { ++shopRefreshes; };
    ShopLinks::get().updateLobbyCoins = [&](engine::Node*) { ++lobbyRefreshes; };
    ASSERT_TRUE(report(payment("ORD1")));
    ASSERT_TRUE(waitForReports(1));

    Ans_S_ZJH_SERVER_ORDERINFO answer;
    answer.set_result(E_QZ_SUCCESS);
    answer.set_pay_order_id("ORD1");
    ASSERT_TRUE(push(404, answer));
    EXPECT_TRUE(pendingIds().empty());
    const auto root = engine::PropertyList::readFile(file("precharge.plist").string());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->find("ORD1"), nullptr);

    Ans_S_ZJH_SERVER_PUBLIC credit;
    credit.set_type(26);
    credit.set_result(E_QZ_SUCCESS);
    credit.set_extension1(1);
    // extension3 is the number of ingots credited and extension7 the goods code of the payment,
    // which selects the goods to buy.
    credit.set_extension3(6);
    credit.set_extension7("022");
    const int ingots = record().ingot;
    ASSERT_TRUE(push(26, credit));
    EXPECT_EQ(record().ingot, ingots + 6);
    EXPECT_EQ(alertText(currentScene()), "成功购买6枚元宝");
    // Nothing is tapped between the credit and this request: the credit itself sends the purchase.
    const auto buy = sent<Req_S_ZJH_SERVER_BUY>(401);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->goods_id(), QZ_GOODS_VIP1);
    EXPECT_EQ(buy->user_id(), 4711);

    Ans_S_ZJH_SERVER_BUY bought;
    bought.set_buy_result(E_QZ_SUCCESS);
    bought.set_goods_id(QZ_GOODS_VIP1);
    bought.set_current_coins(25000);
    // The balances in this answer replace the stored ones: the record ends at 3 ingots, whatever
    // the credit had added before.
    bought.set_current_ingot(3);
    bought.set_value(0);
    bought.set_bill_num(8);
    bought.set_vip_level(1);
    bought.set_is_vip(1);
    bought.set_vip_date("2014-4-5 9:7:0");
    ASSERT_TRUE(push(401, bought));
    EXPECT_EQ(record().coin, 25000);
    EXPECT_EQ(record().ingot, 3);
    EXPECT_EQ(record().charge_num, 8u);
    EXPECT_EQ(record().vip_level, 1u);
    EXPECT_TRUE(record().is_vip);
    EXPECT_STREQ(record().vip_endtime, "2014-4-5 9:7:0");
    EXPECT_EQ(record().day_task_done[3], 1u);
    EXPECT_EQ(alertText(currentScene()), "快速购买vip1成功，剩余3枚元宝");
    // The counters span both pushes, so the credit and the purchase together refresh the shop and
    // the lobby once.
    EXPECT_EQ(shopRefreshes, 1);
    EXPECT_EQ(lobbyRefreshes, 1);
}

TEST_F(PaymentResultTest, AFreshClientOnTheSameDirectoryHoldsTheUnansweredOrdersAndSendsThemWithTheNextResult) {
    for (const char* id : {"A1", "A2", "A3"}) ASSERT_TRUE(report(payment(id)));
    // A new result also resends the orders still pending: A1 alone, then A2 with A1, then A3 with
    // A1 and A2, which makes 6 reports.
    ASSERT_TRUE(waitForReports(1 + 2 + 3));
    Ans_S_ZJH_SERVER_ORDERINFO answer;
    answer.set_result(E_QZ_SUCCESS);
    answer.set_pay_order_id("A2");
    ASSERT_TRUE(push(404, answer));

    // The next run: a new payment object reading the same directory.
    resetShop();
    fee();
    EXPECT_EQ(pendingIds(), (std::vector<std::string>{"A1", "A3"}));

    // The server keeps the reports of the earlier run, so the new ones are read from this index
    // on.
    const std::size_t before = orderReports().size();
    ASSERT_TRUE(report(payment("B1")));
    ASSERT_TRUE(waitForReports(before + 3));
    const auto reports = orderReports();
    std::vector<std::string> sentIds;
    for (std::size_t i = before; i < reports.size(); ++i) sentIds.push_back(reports[i].pay_order_id());
    EXPECT_EQ(sentIds, (std::vector<std::string>{"B1", "A1", "A3"}));
}

}  // namespace
