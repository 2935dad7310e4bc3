#include "ShopFixture.h"

#include "engine/Widget.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeHuafei.h"
#include "shop/ShoppingFeelogic.h"
#include "support/TableFixture.h"
#include "widgets/Alert.h"

#include <gtest/gtest.h>

namespace {

class TableRecharge : public testsupport::TableFixture {
protected:
    static std::string failedSkyRecharge() {
        Ans_S_ZJH_SERVER_PUBLIC failure;
        failure.set_type(26);
        failure.set_result(E_QZ_FAIL);
        failure.set_extension1(1);
        failure.set_extension3(6);
        failure.set_extension6(24);
        failure.set_extension7("001");
        return testsupport::FakeGameServer::messageFrame(26, 106, failure);
    }
    std::vector<engine::Node*> embeddedOn(engine::Node* layer) {
        std::vector<engine::Node*> screens;
        for (engine::Node* child : layer->getChildren()) {
            if (child->getTag() == ChargeFirst::kEmbeddedTag) screens.push_back(child);
        }
        return screens;
    }
    bool tapWidget(engine::Node* screen, const char* name) {
        return harness.tap(engine::Widget::seekWidgetByName(screen, name));
    }
};

// The failed-recharge alert's sure button embeds the hub over the table once, however many
// failures arrive; the hub and the SMS screen claim the touches on their own widgets, so their
// buttons work over the table's menus, which get none of them.
TEST_F(TableRecharge, FailedRechargesEmbedOneHubWhoseChannelsWorkOverTheTable) {
    enterTable();
    GameRunning* game = table();
    ASSERT_NE(game, nullptr);
    int tableTaps = 0;
    shoptest::coverWithCountingMenu(game, tableTaps);
    ChargeFirst::setEntryType(1);
    harness.host().setAnswer("IsHasFeeChanel", "600");

    for (int failure = 0; failure < 2; ++failure) {
        SCOPED_TRACE(failure);
        push({failedSkyRecharge()});
        Alert* alert = testsupport::ClientHarness::newestAlertOn(currentScene());
        ASSERT_NE(alert, nullptr);
        ASSERT_EQ(alert->getTag(), 1);
        alert->ondropButtonSure(nullptr);
        harness.advanceFrames(1);
        ASSERT_EQ(embeddedOn(game).size(), 1u);
    }
    auto* hub = dynamic_cast<ChargeFirst*>(game->getChildByTag(ChargeFirst::kEmbeddedTag));
    ASSERT_NE(hub, nullptr);
    harness.advanceSeconds(ChargeFirst::kBindDelay + 0.1);

    ASSERT_TRUE(tapWidget(hub, "huafeibut"));
    harness.advanceFrames(1);
    ASSERT_EQ(embeddedOn(game).size(), 1u);
    auto* sms = dynamic_cast<ChargeHuafei*>(game->getChildByTag(ChargeFirst::kEmbeddedTag));
    ASSERT_NE(sms, nullptr);
    harness.host().clearCalls();
    ShoppingFeelogic::GetFeeObject()->goods_id = "002";
    ASSERT_TRUE(tapWidget(sms, "chargebut1"));
    const auto paid = harness.host().callsTo("FeeTypeHuafei");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].args, (platform::JavaArgs{std::string("002"), 6, login.userId}));
    EXPECT_EQ(tableTaps, 0);

    // The SMS screen's back brings the hub back in its place; the hub's back leaves the table bare.
    ASSERT_TRUE(tapWidget(sms, "backbut"));
    harness.advanceFrames(1);
    hub = dynamic_cast<ChargeFirst*>(game->getChildByTag(ChargeFirst::kEmbeddedTag));
    ASSERT_NE(hub, nullptr);
    harness.advanceSeconds(ChargeFirst::kBindDelay + 0.1);
    ASSERT_TRUE(tapWidget(hub, "backbut"));
    harness.advanceFrames(1);
    EXPECT_TRUE(embeddedOn(game).empty());
    EXPECT_EQ(table(), game);
    EXPECT_EQ(tableTaps, 0);
}

}  // namespace
