// The shop pages (the shop with its pawn tab, the older shop, the recharge hub, the quick-buy
// popup) fed the server's shop and payment answers between taps and engine ticks.

#include <array>

#include "engine/Scene.h"
#include "net/CommandTable.h"
#include "shop/ChargeFirst.h"
#include "shop/NewShopScene.h"
#include "shop/QuickBuyLayer.h"
#include "shop/ShoppingScene.h"
#include "support/ScreenFuzz.h"

namespace {

constexpr std::array<std::uint16_t, 12> kShopSubs = {
    SubCmd::FeeResult, SubCmd::Buy,        SubCmd::Sale,     SubCmd::OrderInfo,
    SubCmd::ShopInfo,  SubCmd::BuyExt,     SubCmd::HornLine, SubCmd::HornResult,
    SubCmd::MyselfInfo, SubCmd::ChargeDetail, SubCmd::DayVipGet, SubCmd::BankruptcyRelief,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    fuzzsupport::ScreenFuzz client;
    switch (data.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            NewShopScene::setEntryType(data.ConsumeIntegralInRange<int>(0, 2));
            client.show(NewShopScene::scene());
            break;
        case 1: client.show(ShoppingScene::scene()); break;
        case 2: client.show(ChargeFirst::scene2()); break;
        default: {
            engine::Scene* scene = engine::Scene::create();
            const int dot = data.ConsumeIntegralInRange<int>(0, 8);
            const int type = data.ConsumeIntegralInRange<int>(0, 3);
            if (QuickBuyLayer* popup = QuickBuyLayer::create(dot, type, data.ConsumeBool())) scene->addChild(popup);
            client.show(scene);
            break;
        }
    }
    client.feed(data, kShopSubs);
    return 0;
}
