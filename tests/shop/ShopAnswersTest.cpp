/*
 * Feeds server answers 401, 402, 404, 405 and 406 to a logged-in client and checks the balances,
 * gift and horn counts, alerts and refresh calls that follow. SetUp puts known numbers in the
 * shared login record and store and turns the ShopLinks callbacks into counters. A test builds an
 * answer, push() delivers it, and the effects are read back through record(), store(), refreshes
 * and the alerts on the current scene. The sale and horn loops carry their state from one case to
 * the next, so the order of their cases matters.
 */
#include "ShopFixture.h"

#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "widgets/Alert.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Before each purchase: 5000 coins, 12 ingots, VIP level 1, 3 card-counter days, 3 horns.
struct BuyCase {
    const char* name;
    int goods;
    // The two balances and vipLevel are both sent in the answer and expected in the record: the
    // client takes over the server's totals and does no sum of its own.
    unsigned coinsAfter;
    unsigned ingotsAfter;
    unsigned vipLevel;
    const char* text;  // "" : no message
    unsigned counterDays;
    int horns;
    // Expected is_vip. bought() sends 0 for every row, so a true here comes from the goods, not
    // from the answer's flag.
    bool vip;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BuyCase.
void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.name; }

// Amounts in the texts fit the change from the starting balances: CoinPack goes from 5000 to
// 105000 coins, hence 10万, and FastHall20W from 12 to 2 ingots, hence 10 spent. VipRaised names
// vip1 although the level becomes 2, so the name follows the goods. VipNotRaised sends the level
// already held, 1, and gets the coin text instead. The last row leaves the ingots at 12, and with
// none spent there is no message.
const BuyCase kBuyCases[] = {
    {"CoinPack", 3, 105000, 2, 1, "购买10万金币大礼包成功，剩余2枚元宝", 3, 3, false},
    {"CardCounter", 7, 5000, 2, 1, "购买记牌器成功，剩余2枚元宝", 10, 3, false},
    {"FastCoins", 10, 65000, 2, 1, "快速购买6万金币成功，剩余2枚元宝", 3, 3, false},
    {"FastRoom", 16, 5000, 2, 1, "快速进入房间成功，剩余2枚元宝", 3, 3, false},
    {"FastCardCounter", 18, 5000, 2, 1, "快速购买记牌器成功，剩余2枚元宝", 10, 3, false},
    {"VipRaised", 22, 25000, 2, 2, "快速购买vip1成功，剩余2枚元宝", 3, 3, true},
    {"Vip9", 30, 5000, 2, 9, "快速购买vip9成功，剩余2枚元宝", 3, 3, true},
    {"VipNotRaised", 23, 25000, 2, 1, "购买2W金币大礼包成功，剩余2枚元宝", 3, 3, true},
    {"BigHorn", 14, 5000, 2, 1, "购买大喇叭成功，剩余2枚元宝", 3, 10, false},
    {"IngameHorn", 19, 5000, 2, 1, "购买大喇叭成功，剩余2枚元宝", 3, 10, false},
    {"CoinHorn", 21, 4000, 12, 1, "购买大喇叭成功，剩余4000金币", 3, 10, false},
    {"FastHall20W", 20, 205000, 2, 1, "消耗了10个元宝，获得了200000的金币", 3, 3, false},
    {"FastCoins30W", 31, 305000, 2, 1, "消耗了10个元宝，获得了300000的金币", 3, 3, false},
    {"FastCoins500WNoIngotsSpent", 34, 5000, 12, 1, "", 3, 3, false},
};

class ShopAnswersTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        fee();
        record().coin = 5000;
        record().ingot = 12;
        record().vip_level = 1;
        record().noad_num = 3;
        store()->hornCount = 3;
        ShopLinks& links = ShopLinks::get();
        // ShopLinks is shared state outside the fixture, and these lambdas hold its this pointer,
        // so they may run only while this test object lives.
        links.updateShop = [this] { ++refreshes["shop"]; };
        links.updateChatHorn = [this] { ++refreshes["chat"]; };
        links.updateRadioHorn = [this] { ++refreshes["radio"]; };
        links.updateFruitCounter = [this] { ++refreshes["fruit"]; };
        links.updateLobbyCoins = [this](engine::Node*) { ++refreshes["lobby"]; };
    }

    static Ans_S_ZJH_SERVER_BUY bought(int goods, unsigned coins, unsigned ingots, unsigned vipLevel) {
        Ans_S_ZJH_SERVER_BUY answer;
        answer.set_buy_result(E_QZ_SUCCESS);
        answer.set_goods_id(static_cast<E_QZ_GOODS_TYPE>(goods));
        answer.set_current_coins(coins);
        answer.set_current_ingot(ingots);
        // Added to what the client has, unlike the balances: 3 counter days or 3 horns become 10
        // for the goods that grant them.
        answer.set_value(7);
        answer.set_bill_num(44);
        answer.set_vip_level(vipLevel);
        answer.set_is_vip(0);
        answer.set_vip_date("2014-9-1 0:0:0");
        return answer;
    }
    std::string newestAlertText() { return alertText(currentScene()); }
    std::size_t alertCount() { return testsupport::ClientHarness::alertsOn(currentScene()).size(); }

    // Counts calls per link. Reading a missing key with [] inserts a 0, so a test that checks
    // empty() must not do that first.
    std::map<std::string, int> refreshes;
};

// A suite of its own, so that the TEST_F tests on ShopAnswersTest need no parameter.
class BuyAnswerTest : public ShopAnswersTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyAnswerTest, SetsTheBalancesAndShowsTheGoodsMessage) {
    const BuyCase& c = GetParam();
    ASSERT_TRUE(push(401, bought(c.goods, c.coinsAfter, c.ingotsAfter, c.vipLevel)));
    EXPECT_EQ(record().coin, static_cast<int>(c.coinsAfter));
    EXPECT_EQ(record().ingot, static_cast<int>(c.ingotsAfter));
    EXPECT_EQ(record().charge_num, 44u);
    EXPECT_EQ(record().vip_level, c.vipLevel);
    EXPECT_EQ(record().is_vip, c.vip);
    EXPECT_STREQ(record().vip_endtime, "2014-9-1 0:0:0");
    EXPECT_EQ(record().day_task_done[3], 1u);
    EXPECT_EQ(record().noad_num, c.counterDays);
    EXPECT_EQ(store()->hornCount, c.horns);
    if (*c.text) {
        EXPECT_EQ(newestAlertText(), c.text);
    } else {
        EXPECT_EQ(alertCount(), 0u);
    }
    // Comparing the whole map catches a missing, repeated or unexpected refresh; all five run once
    // whatever was bought, even when no message is shown.
    EXPECT_EQ(refreshes, (std::map<std::string, int>{{"chat", 1}, {"fruit", 1}, {"lobby", 1}, {"radio", 1}, {"shop", 1}}));
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(ByGoods, BuyAnswerTest, ::testing::ValuesIn(kBuyCases),
                         [](const ::testing::TestParamInfo<BuyCase>& info) { return std::string(info.param.name); });

TEST_F(ShopAnswersTest, RefusedOrIncompleteBuyAnswersChangeNothing) {
    // A successful purchase writes 1 here, so starting from 2 shows whether the entry was touched.
    record().day_task_done[3] = 2;
    // The zeros would show up if they were applied, since the record holds 5000 coins and 12
    // ingots.
    Ans_S_ZJH_SERVER_BUY refused = bought(3, 0, 0, 0);
    refused.set_buy_result(static_cast<E_QZ_ERROR_CODE>(800));
    ASSERT_TRUE(push(401, refused));
    Ans_S_ZJH_SERVER_BUY partial = bought(3, 0, 0, 0);
    partial.clear_current_coins();
    // SerializePartialAsString accepts a message whose required fields are unset, so the
    // incomplete answer can be sent as raw bytes.
    ASSERT_TRUE(server.send(testsupport::FakeGameServer::frame(401, 106, partial.SerializePartialAsString())));
    ASSERT_TRUE(deliver());
    EXPECT_EQ(record().coin, 5000);
    EXPECT_EQ(record().ingot, 12);
    EXPECT_EQ(record().day_task_done[3], 2u);
    EXPECT_EQ(alertCount(), 0u);
    EXPECT_TRUE(refreshes.empty());
}

// The VIP level is kept when the answer leaves it out; a VIP purchase then reads as not raised.
TEST_F(ShopAnswersTest, ABuyAnswerWithoutAVipLevelKeepsTheLevel) {
    const struct {
        int goods;
        const char* text;
    } cases[] = {{3, "购买2万金币大礼包成功，剩余2枚元宝"}, {22, "购买2W金币大礼包成功，剩余2枚元宝"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods);
        // Reset on each pass because the text depends on the gain: 25000 - 5000 gives the 20000 in
        // both messages, while a second pass starting at 25000 would gain nothing. The ingots need
        // no reset, as the text names the 2 that remain.
        record().coin = 5000;
        record().vip_level = 4;
        Ans_S_ZJH_SERVER_BUY answer = bought(c.goods, 25000, 2, 0);
        // The 0 given to bought() would count as a level that is present; only clearing the field
        // leaves it out.
        answer.clear_vip_level();
        ASSERT_TRUE(push(401, answer));
        EXPECT_EQ(record().vip_level, 4u);
        EXPECT_EQ(newestAlertText(), c.text);
    }
}

TEST_F(ShopAnswersTest, BuyAnswerValuesBeyondTheFieldsSaturateAndTheVipDateIsCutAtACharacter) {
    Ans_S_ZJH_SERVER_BUY answer = bought(7, 4000000000u, 3000000000u, 1);
    answer.set_value(4294967295u);
    std::string date;
    while (date.size() < 120) date += "日";  // three bytes each in UTF-8
    answer.set_vip_date(date);
    ASSERT_TRUE(push(401, answer));
    // Both balances are sent unsigned but stored as int, so 4000000000 and 3000000000 stop at the
    // largest int instead of turning negative.
    EXPECT_EQ(record().coin, 2147483647);
    EXPECT_EQ(record().ingot, 2147483647);
    // 3 + 4294967295 would wrap round to 2 in 32 bits; the sum stays at the maximum.
    EXPECT_EQ(record().noad_num, 4294967295u);
    // 87 bytes are 29 whole characters of the 40 sent; a cut at 88 or 89 would split the
    // thirtieth.
    EXPECT_EQ(std::string(record().vip_endtime), date.substr(0, 87));
}

TEST_F(ShopAnswersTest, LobbyAndRoomPageShowTheNewVipBadgeCardCounterDaysAndCoins) {
    // The fixed nodes the lobby and the room page hold.
    engine::Node* lobby = sceneLayer(8886);
    ASSERT_NE(lobby, nullptr);
    engine::Node* topBar = engine::Node::create();
    // The client finds these nodes by their chain of tags, here 12, 3000 and 3002 below the lobby
    // layer, so tags and nesting must match the real screens.
    lobby->addChild(topBar, 0, 12);
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(engine::Size(120, 60));
    topBar->addChild(holder, 0, 3000);
    // A plain node stands in for the old badge. Finding a Sprite under the same tag, with one
    // child in the holder, proves it was replaced and not joined by a second.
    holder->addChild(engine::Node::create(), 0, 3002);
    engine::Node* prompt = engine::Node::create();
    lobby->addChild(prompt, 0, 18);
    engine::Node* background = engine::Node::create();
    prompt->addChild(background, 0, 2500);
    engine::Node* row = engine::Node::create();
    row->setContentSize(engine::Size(400, 40));
    background->addChild(row, 0, 100);
    engine::LabelTTF* expiry = engine::LabelTTF::create("", "Arial", 20);
    expiry->setPosition(30, 8);
    row->addChild(expiry, 0, 101);
    engine::Menu* renew = engine::Menu::create();
    row->addChild(renew, 0, 250);
    engine::Node* roomPage = engine::Node::create();
    // Unlike the other nodes, the room page hangs on the scene itself, not on the lobby layer.
    currentScene()->addChild(roomPage, 0, 8887);
    engine::Node* roomHolder = engine::Node::create();
    roomPage->addChild(roomHolder, 0, 2500);
    engine::LabelTTF* roomCoins = engine::LabelTTF::create("", "Arial", 20);
    roomHolder->addChild(roomCoins, 0, 20);

    ASSERT_TRUE(push(401, bought(24, 12345678, 2, 3)));
    engine::Node* badge = holder->getChildByTag(3002);
    ASSERT_NE(badge, nullptr);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(badge), nullptr);
    const engine::Size size = badge->getContentSize();
    EXPECT_GT(size.width, 0);
    // The badge sits in the holder's bottom right corner, its position half its own size in from
    // the edges of the 120 wide holder.
    EXPECT_EQ(badge->getPosition().x, 120 - size.width / 2);
    EXPECT_EQ(badge->getPosition().y, size.height / 2);
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(roomCoins->getString(), NetGameHelp::getcoinFormat(12345678));
    // 12345678 / 10000 is 1234.5678, and the fraction is dropped, not rounded up to 1235.
    EXPECT_EQ(roomCoins->getString(), "1234W");

    ASSERT_TRUE(push(401, bought(7, 12345678, 1, 3)));
    EXPECT_EQ(expiry->getString(), "记牌器到期时间为10天后");
    EXPECT_EQ(expiry->getAnchorPoint().x, 0);
    EXPECT_EQ(expiry->getAnchorPoint().y, 0);
    // The menu follows the label's width as measured with the new text: the label's x of 30, the
    // width, then a gap of 10. Its y of 20 is half the row's height of 40.
    EXPECT_EQ(renew->getPosition().x, 30 + expiry->getContentSize().width + 10);
    EXPECT_EQ(renew->getPosition().y, 20);
    EXPECT_EQ(holder->getChildByTag(3002), nullptr) << "no VIP after a plain purchase";

    // VIP level 10 has no badge.
    ASSERT_TRUE(push(401, bought(30, 12345678, 0, 10)));
    EXPECT_EQ(holder->getChildByTag(3002), nullptr);
}

TEST_F(ShopAnswersTest, SaleAnswersPayForTheGiftAndCountItDown) {
    // The expected values are running totals, since nothing is reset between the cases.
    struct Case {
        int result;
        int gift;
        int cars, houses, planes;  // after
        int coins;
        int shopRefreshes;
    };
    store()->carCount = 0;
    store()->houseCount = 2;
    store()->planeCount = 1;
    // Gift 2 is the car, 3 the plane and 4 the house. Each of these pays 500 coins, so 5000 grows
    // to 6500 over three sales, even for the car that was not there to count down.
    const Case cases[] = {
        {0, 2, 0, 2, 1, 5500, 1},  // no car left: stays 0
        {0, 4, 0, 1, 1, 6000, 2},
        {0, 3, 0, 1, 0, 6500, 3},
        {0, 5, 0, 1, 0, 6500, 4},  // another gift only refreshes
        {1, 4, 0, 1, 0, 6500, 4},  // a refusal does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gift);
        Ans_S_ZJH_SERVER_SALE sale;
        sale.set_sale_result(static_cast<E_QZ_ERROR_CODE>(c.result));
        sale.set_goods_id(static_cast<QZ_GIFT_TYPE>(c.gift));
        sale.set_value(500);
        ASSERT_TRUE(push(402, sale));
        EXPECT_EQ(store()->carCount, c.cars);
        EXPECT_EQ(store()->houseCount, c.houses);
        EXPECT_EQ(store()->planeCount, c.planes);
        EXPECT_EQ(record().coin, c.coins);
        EXPECT_EQ(refreshes["shop"], c.shopRefreshes);
    }
}

TEST_F(ShopAnswersTest, ShopInformationSetsTheGiftCountsAndThePawnRows) {
    std::vector<int> pawn;
    // SetUp leaves this link uncounted. The lambda writes to a local by reference, so it must not
    // be called after this test returns.
    ShopLinks::get().setPawnCounts = [&](int cars, int houses, int planes) { pawn = {cars, houses, planes}; };
    Ans_S_ZJH_SERVER_SHOPINFO info;
    info.set_gift_car(2);
    info.set_gift_house(5);
    info.set_gift_plane(3000000000u);
    ASSERT_TRUE(push(405, info));
    EXPECT_EQ(store()->carCount, 2);
    EXPECT_EQ(store()->houseCount, 5);
    EXPECT_EQ(store()->planeCount, 2147483647);
    EXPECT_EQ(pawn, (std::vector<int>{2, 5, 2147483647}));
    EXPECT_EQ(refreshes["shop"], 1);
}

TEST_F(ShopAnswersTest, HornPurchaseAnswersSetTheHornsAndIngots) {
    struct Case {
        int result;
        int goods;
        unsigned horns;
        unsigned ingots;
        const char* text;  // "" : no new alert
    };
    // current_num is the new total of horns, not an addition. The third case spends 10 - 4 = 6
    // ingots, yet its text names the total of 8 horns rather than the 2 gained. The fourth still
    // has 4 ingots, so it sets the horns without an alert.
    const Case cases[] = {
        {0, 19, 5, 10, "购买大喇叭成功，剩余10枚元宝"},
        {0, 21, 6, 10, "购买大喇叭成功，剩余5000金币"},
        {0, 7, 8, 4, "消耗了6个元宝，获得了8的大喇叭"},
        {0, 7, 9, 4, ""},  // no ingots spent
        {1, 19, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods);
        const std::size_t alerts = alertCount();
        const int horns = store()->hornCount;
        const int ingots = record().ingot;
        Ans_S_ZJH_SERVER_BUY_EXT answer;
        answer.set_buy_result(static_cast<E_QZ_ERROR_CODE>(c.result));
        answer.set_goods_id(static_cast<E_QZ_GOODS_TYPE>(c.goods));
        answer.set_current_num(c.horns);
        answer.set_current_ingot(c.ingots);
        ASSERT_TRUE(push(406, answer));
        // The refused case sends 0 horns and 0 ingots, which must not replace the values saved
        // before the push.
        if (c.result != 0) {
            EXPECT_EQ(store()->hornCount, horns);
            EXPECT_EQ(record().ingot, ingots);
        } else {
            EXPECT_EQ(store()->hornCount, static_cast<int>(c.horns));
            EXPECT_EQ(record().goods6, static_cast<int>(c.horns));
            EXPECT_EQ(record().ingot, static_cast<int>(c.ingots));
        }
        if (*c.text) {
            EXPECT_EQ(alertCount(), alerts + 1);
            EXPECT_EQ(newestAlertText(), c.text);
        } else {
            EXPECT_EQ(alertCount(), alerts);
        }
    }
    // Four of the five cases succeed, and the refusal refreshes nothing.
    EXPECT_EQ(refreshes["chat"], 4);
    EXPECT_EQ(refreshes["radio"], 4);
}

// A pending order is matched by its pay_order_id alone: success without an id leaves K1 in the
// list, and code 702 with the id removes it.
TEST_F(ShopAnswersTest, OrderAnswerWithoutAnOrderIdRemovesNothing) {
    ASSERT_TRUE(report(shoptest::payment("K1")));
    Ans_S_ZJH_SERVER_ORDERINFO answer;
    answer.set_result(E_QZ_SUCCESS);
    ASSERT_TRUE(push(404, answer));
    EXPECT_EQ(pendingIds(), std::vector<std::string>{"K1"});
    // Whatever the result: a payment code still removes it.
    answer.set_result(static_cast<E_QZ_ERROR_CODE>(702));
    answer.set_pay_order_id("K1");
    ASSERT_TRUE(push(404, answer));
    EXPECT_TRUE(pendingIds().empty());
}

}  // namespace
