/*
 * Tests the recharge hub, the screen that leads to the payment channels, and the SMS screen behind
 * it. A static entry type, set before the hub is created, decides which channels work, whether
 * UnionPay and Alipay pay at once and where the back button leads. Buttons respond only after a
 * short bind delay, so tests let that time pass before tapping. The hub runs as a replaced scene,
 * as a pushed scene or embedded in another screen, and leaving it is checked for each.
 */
#include "ShopFixture.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/TouchDispatcher.h"
#include "engine/Widget.h"
#include "engine/WidgetButton.h"
#include "engine/WidgetLabel.h"
#include "fruit/FruitMachine.h"
#include "lobby/MainFaceNew.h"
#include "social/NetTask.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeHuafei.h"
#include "shop/ChargeYinlian.h"
#include "shop/ChargeZhifubao.h"
#include "shop/NewShopScene.h"
#include "widgets/Alert.h"

#include <gtest/gtest.h>

namespace {

using engine::Widget;

// Opens hubs and finds their widgets by name, since the screens give no direct access to them.
class RechargeHub : public shoptest::ShopFixture {
protected:
    // The entry type has to be set before scene2() builds the hub. The scene switch takes effect
    // in a later frame, so the frames run until the new scene is the running one. With `bind`
    // false the hub is returned before its buttons respond.
    ChargeFirst* openHub(int entry, bool bind = true) {
        ChargeFirst::setEntryType(entry);
        engine::Scene* scene = ChargeFirst::scene2();
        engine::Director::getInstance()->replaceScene(scene);
        framesUntil([scene] { return engine::Director::getInstance()->getRunningScene() == scene; }, 10);
        // The extra 0.05 seconds carry the clock safely past the delay.
        if (bind) harness.advanceSeconds(ChargeFirst::kBindDelay + 0.05);
        return sceneLayerOf<ChargeFirst>();
    }
    static Widget* widget(engine::Node* screen, const char* name) { return Widget::seekWidgetByName(screen, name); }
    bool tapWidget(engine::Node* screen, const char* name) { return harness.tap(widget(screen, name)); }
    // A widget that is missing or is not a label gives an empty string, so the comparison fails
    // without a crash.
    std::string labelOf(engine::Node* screen, const char* name) {
        auto* label = dynamic_cast<engine::WidgetLabel*>(widget(screen, name));
        return label ? label->getStringValue() : std::string();
    }
    // The running scene changes and shows a T.
    template <class T>
    bool showsNext() {
        // The old scene is noted here, so call this right after the tap, before the frame that
        // makes the switch. Called later, it would take the new scene for the old one and run out
        // of frames.
        engine::Scene* before = currentScene();
        return framesUntil([this, before] { return currentScene() != before && sceneLayerOf<T>() != nullptr; }, 10);
    }
};

TEST_F(RechargeHub, EntryTypeDecidesTheChannelsOfferedAfterTheBindDelay) {
    const char* channels[] = {"huafeibut", "shengdabut", "yidongbut", "liantongbut"};
    for (int entry : {0, 1, 3, 5, 7}) {
        SCOPED_TRACE(entry);
        ChargeFirst* hub = openHub(entry, false);
        ASSERT_NE(hub, nullptr);
        // The tap lands on the widget but must have no effect: the hub is still running and the
        // button still looks enabled.
        ASSERT_TRUE(tapWidget(hub, "huafeibut"));  // not bound yet
        harness.advanceFrames(2);
        EXPECT_EQ(sceneLayerOf<ChargeFirst>(), hub);
        EXPECT_TRUE(widget(hub, "huafeibut")->isBright());
        harness.advanceSeconds(0.25);
        // Types 1, 3 and 5 offer the four phone channels, while 0 and 7 switch them off. UnionPay
        // and Alipay stay available in both cases.
        const bool all = entry == 1 || entry == 3 || entry == 5;
        for (const char* name : channels) {
            EXPECT_EQ(widget(hub, name)->isBright(), all) << name;
            EXPECT_EQ(widget(hub, name)->isTouchEnabled(), all) << name;
        }
        EXPECT_TRUE(widget(hub, "yinlianbut")->isTouchEnabled());
        EXPECT_TRUE(widget(hub, "zhifubaobut")->isTouchEnabled());
    }
    ChargeFirst* hub = openHub(3);
    ASSERT_TRUE(tapWidget(hub, "huafeibut"));
    EXPECT_TRUE(showsNext<ChargeHuafei>());
    // At type 5 UnionPay opens its own screen; the direct payment belongs to type 0.
    hub = openHub(5);
    ASSERT_TRUE(tapWidget(hub, "yinlianbut"));
    EXPECT_TRUE(showsNext<ChargeYinlian>());
}

// At entry type 0 UnionPay and Alipay pay the goods' price less the ingots at once; nothing is
// paid when that is 0 or less.
TEST_F(RechargeHub, DirectPaymentsForTheGoodsInProgress) {
    // With 20 ingots, "005" at a price of 50 leaves 30 to pay and "030" at 500 leaves 480. "003"
    // costs 10, less than the ingots held, so nothing is paid.
    record().ingot = 20;
    const struct {
        const char* code;
        const char* button;
        const char* method;
        int amount;  // 0: no call
    } cases[] = {{"005", "yinlianbut", "FeeTypeyinlian", 30}, {"005", "zhifubaobut", "FeeTypeZhifubao", 30},
                 {"030", "zhifubaobut", "FeeTypeZhifubao", 480}, {"004", "yinlianbut", "FeeTypeyinlian", 0},
                 {"003", "zhifubaobut", "FeeTypeZhifubao", 0},  {"000", "yinlianbut", "FeeTypeyinlian", 0}};
    // One hub serves the whole table, because a direct payment does not leave the screen.
    ChargeFirst* hub = openHub(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + c.button);
        harness.host().clearCalls();
        // The code is changed while the hub is open, so the amount has to be worked out at the
        // tap.
        fee()->goods_id = c.code;
        ASSERT_TRUE(tapWidget(hub, c.button));
        const auto calls = harness.host().callsTo(c.method);
        if (c.amount == 0) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        // The host method takes a string and two ints and returns nothing; the arguments are the
        // goods code, the amount and the user id.
        EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;II)V");
        EXPECT_EQ(calls[0].args, (platform::JavaArgs{std::string(c.code), c.amount, 4711}));
    }
    harness.advanceFrames(2);
    EXPECT_EQ(sceneLayerOf<ChargeFirst>(), hub);  // the hub stays
}

TEST_F(RechargeHub, HeaderShowsTheBalances) {
    const struct {
        int coins;
        const char* shown;
    } cases[] = {{9999999, "9999999"}, {10000000, "1000W"}, {123456789, "12345W"}};
    // From 10000000 on, the coins are shown in units of 10000 and cut off, not rounded: 123456789
    // becomes 12345W. The record is changed before each hub is opened, so the new hub shows the
    // new value.
    for (const auto& c : cases) {
        record().coin = c.coins;
        ChargeFirst* hub = openHub(1, false);
        EXPECT_EQ(labelOf(hub, "gbfont"), c.shown);
    }
    record().is_vip = true;
    record().vip_level = 12;  // above 9 names the level-9 picture
    ChargeFirst* hub = openHub(1, false);
    EXPECT_TRUE(widget(hub, "viptip")->isVisible());
    EXPECT_EQ(widget(hub, "viptip")->describe(), "rankAndTask/v9.png");
    // The level stays at 12, so the picture has to go because of the flag alone.
    record().is_vip = false;
    hub = openHub(1, false);
    EXPECT_FALSE(widget(hub, "viptip")->isVisible());
}

TEST_F(RechargeHub, BackFollowsTheEntryType) {
    // Without ingots the back button at type 1 leaves at once; with some it would ask first.
    record().ingot = 0;
    fee()->goods_id = "005";
    ASSERT_TRUE(tapWidget(openHub(1), "backbut"));
    EXPECT_TRUE(showsNext<MainFaceNew>());
    // Leaving the hub for the lobby also drops the goods in progress.
    EXPECT_EQ(fee()->goods_id, "000");

    ASSERT_TRUE(tapWidget(openHub(0), "backbut"));
    EXPECT_TRUE(showsNext<NewShopScene>());
    ASSERT_TRUE(tapWidget(openHub(3), "backbut"));
    EXPECT_TRUE(showsNext<NetTask>());
    ASSERT_TRUE(tapWidget(openHub(5), "backbut"));
    EXPECT_TRUE(showsNext<FruitMachine>());
}

// A hub pushed over the lobby for a purchase goes back to the shop without leaving the lobby
// beneath it on the stack.
TEST_F(RechargeHub, PushedHubLeavesTheStackAsItFoundIt) {
    // Taken before the push, so the test does not depend on how many scenes were already there.
    const std::size_t scenes = engine::Director::getInstance()->getSceneCount();
    ChargeFirst::setEntryType(0);
    engine::Director::getInstance()->pushScene(ChargeFirst::scene2());
    ASSERT_TRUE(showsNext<ChargeFirst>());
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), scenes + 1);
    // Lets the bind delay pass before the back key is pressed.
    harness.advanceSeconds(0.3);
    harness.pressBack();
    framesUntil([this] { return sceneLayerOf<NewShopScene>() != nullptr; }, 10);
    EXPECT_NE(sceneLayerOf<NewShopScene>(), nullptr);
    // The shop has to take the place of the hub and of the lobby beneath it. Replacing the hub
    // alone would leave the count at scenes + 1.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), scenes);
}

// With ingots, back at entry type 1 asks first; the back key only closes the tip.
TEST_F(RechargeHub, ExchangeTipButtonsAndTheBackKey) {
    // A balance above 0 is what brings up the tip, and its text names the 8 ingots.
    record().ingot = 8;
    ChargeFirst* hub = openHub(1);
    harness.pressBack();
    // The tip is a child of the scene and not of the hub, so it is looked up there.
    engine::Node* tip = currentScene()->getChildByTag(ChargeFirst::kExchangeTipTag);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(alertText(currentScene()), "您还有8枚元宝，要进入商城兑换相应的商品吗？");
    harness.pressBack();
    harness.advanceFrames(1);
    EXPECT_EQ(currentScene()->getChildByTag(ChargeFirst::kExchangeTipTag), nullptr);
    // The same hub is still running: the second press went to the tip and not to the screen below.
    EXPECT_EQ(sceneLayerOf<ChargeFirst>(), hub);

    harness.pressBack();
    // The names are crossed here as well: ondropButtonCanle goes to the shop and ondropButtonSure
    // to the lobby.
    static_cast<Alert*>(currentScene()->getChildByTag(ChargeFirst::kExchangeTipTag))->ondropButtonCanle(nullptr);
    EXPECT_TRUE(showsNext<NewShopScene>());  // "现在去兑换"
    openHub(1);
    harness.pressBack();
    static_cast<Alert*>(currentScene()->getChildByTag(ChargeFirst::kExchangeTipTag))->ondropButtonSure(nullptr);
    EXPECT_TRUE(showsNext<MainFaceNew>());  // "取消"
}

// Embedded over another screen the hub's back button removes it, and its widgets take their
// touches before the covered screen's menus.
TEST_F(RechargeHub, EmbeddedHubButtonsWorkOverTheCoveredScreen) {
    engine::Scene* scene = MainFaceNew::createScene();
    engine::Director::getInstance()->replaceScene(scene);
    framesUntil([scene] { return engine::Director::getInstance()->getRunningScene() == scene; }, 10);
    auto* lobby = sceneLayerOf<MainFaceNew>();
    ASSERT_NE(lobby, nullptr);
    int coveredTaps = 0;
    // The menu lies on the covered lobby and counts the taps that reach it, which must stay at 0
    // to the end.
    shoptest::coverWithCountingMenu(lobby, coveredTaps);
    // setAddType(1) marks the hub as embedded, so that its back button removes it instead of
    // switching scenes. The lobby owns the hub, and the returned pointer must not be used once it
    // has been removed.
    const auto embed = [lobby] {
        ChargeFirst* hub = ChargeFirst::create();
        hub->setAddType(1);
        lobby->addChild(hub, ChargeFirst::kEmbeddedZOrder, ChargeFirst::kEmbeddedTag);
        return hub;
    };
    // Type 1 keeps the phone channels enabled, which the SMS button below needs.
    ChargeFirst::setEntryType(1);
    ChargeFirst* hub = embed();
    harness.advanceSeconds(0.3);
    fee()->goods_id = "005";
    ASSERT_TRUE(tapWidget(hub, "backbut"));
    harness.advanceFrames(1);
    EXPECT_EQ(lobby->getChildByTag(ChargeFirst::kEmbeddedTag), nullptr);
    // The lobby is still the same object, so no new scene was made on the way back.
    EXPECT_EQ(sceneLayerOf<MainFaceNew>(), lobby);
    EXPECT_EQ(fee()->goods_id, "000");

    hub = embed();
    harness.advanceSeconds(0.3);
    ASSERT_TRUE(tapWidget(hub, "huafeibut"));
    harness.advanceFrames(1);
    // The SMS screen takes the hub's place under the same tag, so a lookup by that tag has to
    // check the type.
    EXPECT_NE(dynamic_cast<ChargeHuafei*>(lobby->getChildByTag(ChargeFirst::kEmbeddedTag)), nullptr);
    EXPECT_EQ(sceneLayerOf<MainFaceNew>(), lobby);
    EXPECT_EQ(coveredTaps, 0);
}

// The SMS screen offers 6, 8 and 10 yuan, else 4, else 2; a button pays its amount.
TEST_F(RechargeHub, SmsScreenButtonsFollowThePriceList) {
    // The prices 6, 8 and 10 come first: "600|400" offers 6 yuan and leaves out the 4. Without
    // them "400|200" offers 4 alone, and "200" offers 2. The captions go up in price whatever the
    // order in the list, and a comma separates as well as a bar.
    const struct {
        const char* list;
        std::vector<std::string> captions;
    } cases[] = {{"600|800|1000", {"充值6元", "充值8元", "充值10元"}},
                 {"1000,600", {"充值6元", "充值10元"}},
                 {"400|200", {"充值4元"}},
                 {"600|400", {"充值6元"}},
                 {"200", {"充值2元"}},
                 {"1600", {"充值6元"}},
                 {"NULL", {}},
                 {"network_failed", {}}};
    fee()->goods_id = "007";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // The answer has to be in place before the screen is created, since the captions follow
        // from it.
        harness.host().setAnswer("IsHasFeeChanel", c.list);
        engine::Director::getInstance()->replaceScene(ChargeHuafei::scene());
        ASSERT_TRUE(showsNext<ChargeHuafei>());
        ChargeHuafei* screen = sceneLayerOf<ChargeHuafei>();
        for (std::size_t i = 0; i < 4; ++i) {
            auto* button = dynamic_cast<engine::WidgetButton*>(widget(screen, ("chargebut" + std::to_string(i + 1)).c_str()));
            ASSERT_NE(button, nullptr);
            // Captions fill the buttons from the first one on, and the buttons left over are
            // hidden.
            EXPECT_EQ(button->isVisible(), i < c.captions.size()) << i;
            if (i < c.captions.size()) {
                EXPECT_EQ(button->getTitleText(), c.captions[i]);
            }
        }
        // The default text stands in when no amount can be offered, as with "NULL" or
        // "network_failed".
        EXPECT_EQ(widget(screen, "defaulttext")->isVisible(), c.captions.empty());
    }
    // With 8 yuan as the single price, the first button pays 8, so a button's amount comes from
    // the list and not from its position.
    harness.host().setAnswer("IsHasFeeChanel", "800");
    engine::Director::getInstance()->replaceScene(ChargeHuafei::scene());
    ASSERT_TRUE(showsNext<ChargeHuafei>());
    harness.host().clearCalls();
    ASSERT_TRUE(tapWidget(sceneLayerOf<ChargeHuafei>(), "chargebut1"));
    const auto paid = harness.host().callsTo("FeeTypeHuafei");
    ASSERT_EQ(paid.size(), 1u);
    // The goods code in progress is sent along with the amount of the button.
    EXPECT_EQ(paid[0].args, (platform::JavaArgs{std::string("007"), 8, 4711}));
    harness.pressBack();
    EXPECT_TRUE(showsNext<ChargeFirst>());
}

}  // namespace
