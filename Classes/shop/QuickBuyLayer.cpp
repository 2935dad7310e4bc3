/*
 * Offers a coin pack or the card counter and routes the purchase to ingots, SMS or the recharge
 * hub. init settles the offered pack and its texts, and when the ingots do not cover the 6 or 10
 * pack it already tries the SMS payment, so create can return null with a payment under way.
 * Otherwise the caller adds the layer and calls setContent, which shows the offer alert. The
 * alerts answer through the touch callbacks, told apart by tag, and each callback ends in close.
 */
#include "shop/QuickBuyLayer.h"

#include "core/NetDataManagement.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "net/BSDSocketTest.h"
#include "platform/Analytics.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeHuafei.h"
#include "shop/ShoppingFeelogic.h"
#include "widgets/Alert.h"
#include "widgets/LayerHeightPriority.h"
#include "ted.pb.h"

#include <cstdio>
#include <new>

namespace {

struct Pack {
    int ingots;
    const char* text;
};
// Indexed by pack number. ingotPrice reads it as asked, without the moves init makes:
// ingotPrice(0) is 2, while a popup opened for pack 0 offers 6.
constexpr Pack kPacks[] = {{2, "2万"}, {6, "6万"}, {10, "10万"}, {20, "20万"}, {50, "50万"}};
constexpr int kCardCounterKind = 2;
constexpr int kCardCounterGoods = 7;
constexpr int kBackdropOpacity = 127;

int clampedPack(int pack) { return pack < 0 ? 0 : (pack > 4 ? 4 : pack); }

int ingotsHeld() { return NetDataManagement::shareDateMange()->loginRecord.body.ingot; }
int selfUserId() { return NetDataManagement::shareDateMange()->selfUserId; }

// The SMS goods code of a pack and kind when the offer is accepted without ingots; empty when
// there is none (the card counter's 10 pack).
std::string smsGoods(int pack, int kind) {
    // Rows are packs 1 and 2, columns the kinds 0 to 3: pack 2 with kind 1 reads kCodes[1][1],
    // "011".
    static const char* const kCodes[3][4] = {{"016", "010", "007", "002"}, {"017", "011", "", "003"}};
    if (pack < 1 || pack > 2 || kind < 0 || kind > 3) return "";
    return kCodes[pack - 1][kind];
}

}  // namespace

QuickBuyLayer* QuickBuyLayer::create(int buyDot, int buyType, bool embedded) {
    auto* layer = new (std::nothrow) QuickBuyLayer();
    if (layer && layer->init(buyDot, buyType, embedded)) {
        layer->autorelease();
        return layer;
    }
    // init returning false is also the normal way to say that no popup is needed, not just a
    // failure.
    delete layer;
    return nullptr;
}

int QuickBuyLayer::ingotPrice(int pack) { return kPacks[clampedPack(pack)].ingots; }

bool QuickBuyLayer::init(int buyDot, int buyType, bool embed) {
    if (!Layer::init()) return false;
    requestedPack = buyDot;
    offeredPack = clampedPack(buyDot);
    // Only packs 1, 2 and 4 are offered from here on, so a request for pack 3 shows and charges 50
    // ingots.
    if (offeredPack == 0) offeredPack = 1;
    if (offeredPack == 3) offeredPack = 4;
    kind = buyType;
    embedded = embed;
    const Pack& pack = kPacks[offeredPack];
    char text[256] = {};
    switch (kind) {
    case 0:
    case 3:
        title = "金币不足";
        std::snprintf(text, sizeof text, "需购买%s金币，尊享VIP特权，1元＝1元宝＝10000金币，关闭则不计费。", pack.text);
        break;
    case 1:
        title = "购买金币";
        std::snprintf(text, sizeof text, "购买后立即获得%s金币，尊享VIP特权。（花费%d元宝或%d元），关闭则不计费。",
                      pack.text, pack.ingots, pack.ingots);
        break;
    case kCardCounterKind:
        title = "购买记牌器";
        std::snprintf(text, sizeof text,
                      "购买后记牌器立即增加7天有效期。另赠送25000金币。（花费%d元宝或%d元），关闭则不计费。", pack.ingots,
                      pack.ingots);
        break;
    // An unknown kind keeps the title and the zeroed text empty.
    default:
        break;
    }
    offer = text;
    nPriority = kPopupHeight;
    if (engine::LayerColor* backdrop = engine::LayerColor::create(engine::Color4B(0, 0, 0, kBackdropOpacity)))
        addChild(backdrop);

    bool shown = true;
    // With 4 ingots and pack 1, 4 < 6 starts the SMS attempt. A short balance for the 50 pack
    // still shows the popup, and acceptOffer then leads to the hub.
    if (ingotsHeld() < pack.ingots && (offeredPack == 1 || offeredPack == 2)) {
        noChannel = tryCarrierPayment();
        shown = noChannel;
    }
    platform::Analytics::event("QuickBuy", {{"BuyDot", std::to_string(offeredPack)},
                                            {"BuyType", std::to_string(kind)},
                                            {"isGameRunning", std::to_string(embedded ? 1 : 0)}});
    return shown;
}

bool QuickBuyLayer::tryCarrierPayment() {
    ShoppingFeelogic* fee = ShoppingFeelogic::GetFeeObject();
    const bool six = offeredPack == 1;
    // The 6 pack of the card counter goes straight to the native payment, and false keeps the
    // popup away.
    if (six && kind == kCardCounterKind) {
        fee->goods_id = "007";
        ChargeHuafei::FeeNativeEntry(6, selfUserId(), fee->goods_id);
        return false;
    }
    const std::string code = smsGoods(offeredPack, kind);
    ChargeHuafei* billing = code.empty() ? nullptr : ChargeHuafei::create();
    if (billing == nullptr) return false;
    // An empty code has returned above, so goods_id changes only when a payment is really tried.
    fee->goods_id = code;
    const int yuan = six ? 6 : 10;
    if (kind == 1) return billing->allocFee(yuan, "010", "011", "039", "040", "042", this, this, kNoChannelTag, 0);
    if (kind == 0) return billing->allocFee(yuan, "016", "017", this, this, kNoChannelTag, 0);
    return billing->allocFee(yuan, "002", "003", this, this, kNoChannelTag, 0);
}

void QuickBuyLayer::setContent(const std::string& text) {
    leadText = text;
    // The text is kept for content(), but a second alert is not laid over the no-channel one.
    if (noChannel) return;
    Alert* alert = Alert::create();
    if (alert == nullptr) return;
    alert->setContent(text + offer);
    alert->setTitle(title);
    alert->setSureTile(kind == kCardCounterKind ? "确定" : "获取金币");
    alert->setCloseItemPath("gameOver/close.png", "gameOver/close.png");
    // With nPriority 22 this gives -150.
    alert->touchPriority = -nPriority - 128;
    alert->alertDelegate = this;
    alert->setTag(kOfferTag);
    alert->bulidTheAlert();
    addChild(alert, Alert::kZOrder, kOfferTag);
}

void QuickBuyLayer::setDelegate(Continuation continuation) { continuation_ = std::move(continuation); }

void QuickBuyLayer::onExit() {
    // Drops the captures now, since the layer itself can outlive its exit until its last reference
    // goes.
    continuation_ = nullptr;
    Layer::onExit();
}

void QuickBuyLayer::acceptOffer() {
    // The balance is read again because it may have changed while the popup was open. Enough
    // ingots send a buy request: pack 4 becomes goods 5, the card counter goods 7.
    const int price = kPacks[offeredPack].ingots;
    if (ingotsHeld() >= price) {
        Req_S_ZJH_SERVER_BUY request;
        request.set_user_id(selfUserId());
        request.set_goods_id(static_cast<E_QZ_GOODS_TYPE>(kind == kCardCounterKind ? kCardCounterGoods : offeredPack + 1));
        BSDSocketTest::sendMsg(401, CMD_SHOPANDFEE, &request);
        return;
    }
    ShoppingFeelogic* fee = ShoppingFeelogic::GetFeeObject();
    if (offeredPack < 3) {
        // The card counter has no 10-yuan SMS goods: nothing is paid for no goods.
        const std::string code = smsGoods(offeredPack, kind);
        if (code.empty()) return;
        fee->goods_id = code;
        ChargeHuafei::FeeNativeEntry(offeredPack == 1 ? 6 : 10, selfUserId(), code);
        return;
    }
    // Only pack 4 gets here; SMS covers packs 1 and 2.
    fee->goods_id = "013";
    openRechargeHub(false);
}

void QuickBuyLayer::openRechargeHub(bool entryTypeForGoods) {
    if (embedded) {
        // The hub becomes a child of the parent, not of this popup, because close removes the
        // popup right afterwards.
        engine::Node* parent = getParent();
        ChargeFirst* hub = ChargeFirst::create();
        if (parent && hub) {
            hub->setAddType(1);
            parent->addChild(hub, ChargeScreen::kEmbeddedZOrder, ChargeScreen::kEmbeddedTag);
        }
        return;
    }
    if (entryTypeForGoods) ChargeFirst::setEntryType(0);
    engine::Director::getInstance()->replaceScene(ChargeFirst::scene2());
}

void QuickBuyLayer::close() {
    // The alert's callback is still running inside this object, so a reference is held until the
    // pool is drained; removeFromParent could otherwise free it mid-call.
    retain();
    autorelease();
    removeFromParent();
}

void QuickBuyLayer::touchInSureButton(int tag) {
    // Accepting comes before closing: once removed, the popup has no parent for the embedded hub.
    if (tag == kOfferTag) acceptOffer();
    close();
}

void QuickBuyLayer::touchInCanleButton(int tag) {
    if (tag == kNoChannelTag) openRechargeHub(true);
    close();
}

void QuickBuyLayer::closeMyself() { close(); }
