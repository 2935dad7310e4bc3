/*
 * Sends shop commands through the shared fee object and reads the requests that reach the fake
 * server. A table pairs a command value with the sub and goods expected for it: 401 buys goods,
 * 402 sells gifts and 405 asks for the shop's data. The fee object is shared by all callers, so it
 * is removed after each test, before the login fixture is torn down.
 */
#include "shop/ShoppingFeelogic.h"
#include "support/LoggedInFixture.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using testsupport::LoggedInFixture;

struct RequestCase {
    int command;
    int sub;
    int goods;  // goods or gift sent; 0 when the request carries none
};

// Every command value and what goes out for it.
std::vector<RequestCase> requestCases() {
    // Up to 21 the command need not equal the goods number: command 2 buys goods 1 and command 6
    // buys goods 2. From 22 to 34 the two are equal, so a loop adds them.
    std::vector<RequestCase> cases = {
        {1, 401, 6},   {2, 401, 1},   {3, 401, 3},   {4, 401, 4},   {5, 401, 5},   {6, 401, 2},
        {7, 401, 7},   {8, 401, 9},   {9, 401, 10},  {10, 401, 11}, {11, 401, 12}, {12, 401, 13},
        {13, 402, 2},  {14, 402, 4},  {15, 402, 3},  {16, 405, 0},  {18, 401, 14}, {19, 401, 18},
        {20, 401, 19}, {21, 401, 21},
    };
    for (int goods = 22; goods <= 34; ++goods) cases.push_back({goods, 401, goods});
    return cases;
}

class ShopRequestsTest : public LoggedInFixture {
protected:
    void TearDown() override {
        ShoppingFeelogic::RemoveObject();
        LoggedInFixture::TearDown();
    }
};

TEST_F(ShopRequestsTest, EachCommandSendsItsRequestWithTheOwnUserId) {
    ShoppingFeelogic* fee = ShoppingFeelogic::GetFeeObject();
    ASSERT_EQ(fee, ShoppingFeelogic::GetFeeObject());
    std::map<int, std::size_t> perSub;
    for (const RequestCase& c : requestCases()) {
        SCOPED_TRACE(c.command);
        fee->SendFeeCommand(static_cast<ShoppingFeelogic::COMMANDTYPE>(c.command));
        // Several commands share a sub, so waitForSub alone is satisfied by an earlier frame.
        // Waiting for as many frames as commands sent on that sub makes back() the frame of this
        // command.
        const std::size_t count = ++perSub[c.sub];
        ASSERT_TRUE(server.waitForSub(c.sub));
        ASSERT_TRUE(testsupport::eventually([&] { return server.framesWithSub(c.sub).size() >= count; }));
        const testsupport::ReceivedFrame frame = server.framesWithSub(c.sub).back();
        EXPECT_EQ(frame.main, 106);
        if (c.sub == 401) {
            const auto buy = frame.message<Req_S_ZJH_SERVER_BUY>();
            ASSERT_TRUE(buy);
            EXPECT_EQ(buy->user_id(), login.userId);
            EXPECT_EQ(buy->goods_id(), c.goods);
        } else if (c.sub == 402) {
            const auto sale = frame.message<Req_S_ZJH_SERVER_SALE>();
            ASSERT_TRUE(sale);
            EXPECT_EQ(sale->user_id(), login.userId);
            EXPECT_EQ(sale->goods_id(), c.goods);
        } else {
            const auto info = frame.message<Req_S_ZJH_SERVER_SHOPINFO>();
            ASSERT_TRUE(info);
            EXPECT_EQ(info->user_id(), login.userId);
        }
    }
}

TEST_F(ShopRequestsTest, ValuesOutsideTheTableSendNothing) {
    ShoppingFeelogic* fee = ShoppingFeelogic::GetFeeObject();
    const std::size_t before = server.frames().size();
    for (int command : {0, 35, -1}) fee->SendFeeCommand(static_cast<ShoppingFeelogic::COMMANDTYPE>(command));
    // A marker request behind them: once it arrived, nothing else did.
    fee->SendFeeCommand(ShoppingFeelogic::ShopInfo);
    ASSERT_TRUE(server.waitForSub(405));
    const auto frames = server.frames();
    std::size_t shopFrames = 0;
    // Frames from before the commands and frames with another main are left out, so only the
    // marker may be counted.
    for (std::size_t i = before; i < frames.size(); ++i) shopFrames += frames[i].main == 106;
    EXPECT_EQ(shopFrames, 1u);
}

}  // namespace
