// The shop's screens as the player sees them, checked for texts and images that cannot be read.
#include "ShopPageFixture.h"

#include "lobby/MainFaceNew.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeHuafei.h"
#include "shop/ChargeLiantong.h"
#include "shop/ChargeShengda.h"
#include "shop/ChargeYidong.h"
#include "shop/ChargeYinlian.h"
#include "shop/ChargeZhifubao.h"
#include "shop/QuickBuyLayer.h"
#include "shop/ShoppingScene.h"
#include "support/CaseNames.h"
#include "support/LayoutCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The two types need each other: ShopLayout takes ShopState as its parameter, and ShopState holds
// a function on ShopLayout.
struct ShopState;

// The helpers are public because the lambdas in kShopStates call them from outside the class.
class ShopLayout : public shoptest::ShopPageFixture, public ::testing::WithParamInterface<ShopState> {
public:
    void SetUp() override {
        ShopPageFixture::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // before the record is used.
        if (HasFatalFailure()) return;
        offers(0, false);
    }
    void offers(unsigned level, bool vip) {
        setLevel(level, vip);
        record().ingot = 20;
        record().hornprice = 20;
        // Levels 1 to 9 fill entries 0 to 8. The coins grow with the square, from 50000 at level 1
        // to 4050000 at level 9, so the layout meets both short and long numbers.
        for (unsigned k = 1; k <= 9; ++k) {
            record().extra_buy_vip_coin[k - 1] = 50000 * k * k;
            record().extra_buy_vip_bill[k - 1] = 5 * k;
            record().day_logon_vip[k - 1] = 1000 * k;
            record().vip_task_coin[k - 1] = 500 * k;
        }
    }
    void shopTab(int tab) {
        ASSERT_NE(openShop(0), nullptr);
        harness.advanceFrames(2);
        // The shop opens on this tab, so only the others need a tap.
        if (tab == NewShopScene::kShopTabTag) return;
        engine::Node* menu = runningPage()->getChildByTag(NewShopScene::kMenuTag);
        // A missing menu is passed on as a null target instead of being dereferenced here.
        ASSERT_TRUE(harness.tap(menu ? menu->getChildByTag(tab) : nullptr));
    }
    // The card and pay dialogs are bare layers, so each gets an empty scene to be the running one.
    void onOwnScene(engine::Node* layer) {
        ASSERT_NE(layer, nullptr);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        engine::Director::getInstance()->replaceScene(scene);
        framesUntil([scene] { return engine::Director::getInstance()->getRunningScene() == scene; }, 10);
    }
    void replaceWith(engine::Scene* scene) {
        engine::Director::getInstance()->replaceScene(scene);
        // The new scene is not running straight after the call, so frames are run until it is, ten
        // at most.
        framesUntil([scene] { return engine::Director::getInstance()->getRunningScene() == scene; }, 10);
    }
    void settle(double seconds) { harness.advanceSeconds(seconds); }
    void quickBuy() {
        engine::Node* lobby = sceneLayerOf<MainFaceNew>();
        ASSERT_NE(lobby, nullptr);
        // The login tips would otherwise lie over the popup under test.
        if (lobby->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
        // Set before the popup is created and filled, so that both steps meet the same answer from
        // the host.
        harness.host().setAnswer("IsHasFeeChanel", "");
        QuickBuyLayer* popup = QuickBuyLayer::create(3, 1, false);
        ASSERT_NE(popup, nullptr);
        lobby->addChild(popup, 10, 11);
        popup->setContent("");
    }
};

struct ShopState {
    const char* name;
    // Called from the test body, after SetUp has logged in, because the table itself is built
    // before any client exists.
    std::function<void(ShopLayout&)> open;
};

void PrintTo(const ShopState& state, std::ostream* out) { *out << state.name; }

// A state that needs other offers sets them before it opens its page, as the VIP row does with
// level 3. The recharge hub also waits one second past kBindDelay before it is checked.
const ShopState kShopStates[] = {
    {"the shop's goods", [](ShopLayout& t) { t.shopTab(NewShopScene::kShopTabTag); }},
    {"the shop's goods for a VIP",
     [](ShopLayout& t) {
         t.offers(3, true);
         t.shopTab(NewShopScene::kShopTabTag);
     }},
    {"the shop's pawn tab", [](ShopLayout& t) { t.shopTab(NewShopScene::kPawnTabTag); }},
    {"the older shop", [](ShopLayout& t) { t.replaceWith(ShoppingScene::scene()); }},
    {"the recharge hub",
     [](ShopLayout& t) {
         ChargeFirst::setEntryType(0);
         t.replaceWith(ChargeFirst::scene2());
         t.settle(ChargeFirst::kBindDelay + 1);
     }},
    {"the SMS screen", [](ShopLayout& t) { t.replaceWith(ChargeHuafei::scene()); }},
    {"the quick-buy popup", [](ShopLayout& t) { t.quickBuy(); }},
    {"the mobile card dialog", [](ShopLayout& t) { t.onOwnScene(ChargeYidong::create()); }},
    {"the unicom card dialog", [](ShopLayout& t) { t.onOwnScene(ChargeLiantong::create()); }},
    {"the game card dialog", [](ShopLayout& t) { t.onOwnScene(ChargeShengda::create()); }},
    {"the unionpay dialog", [](ShopLayout& t) { t.onOwnScene(ChargeYinlian::create()); }},
    {"the alipay dialog", [](ShopLayout& t) { t.onOwnScene(ChargeZhifubao::create()); }},
};

TEST_P(ShopLayout, EverythingIsOnScreenAndUncovered) {
    GetParam().open(*this);
    // An ASSERT inside a helper ends only that helper, so without this check the layout of the
    // wrong screen would be judged.
    if (HasFatalFailure()) return;
    harness.advanceSeconds(1);
    EXPECT_TRUE(testsupport::layoutIsClean());
}

INSTANTIATE_TEST_SUITE_P(States, ShopLayout, ::testing::ValuesIn(kShopStates), testsupport::PrintedName());

}  // namespace
