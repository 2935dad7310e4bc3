/*
 * Asks the host app through Java calls which SMS prices can be charged, and starts the payments
 * there. The check methods turn the host's text into one number: 1, a fallback price x 100, or a
 * state of 0 and below. allocFee hands that number to payOrAlert, which either pays or shows an
 * alert offering other channels. The screen part reads the same list once, on first entry, and
 * turns up to three prices into buttons that pay through the same FeeNativeEntry.
 */
#include "shop/ChargeHuafei.h"

#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/WidgetButton.h"
#include "platform/JavaHost.h"
#include "shop/ShoppingFeelogic.h"
#include "widgets/Alert.h"
#include "widgets/LayerHeightPriority.h"

#include <iterator>
#include <new>
#include <vector>

namespace {

constexpr const char* kPriceListMethod = "IsHasFeeChanel";
// The signatures must match the argument lists of the calls below: two ints (price, user id) here,
// and text plus two ints (goods code, yuan, user id) for the payment.
constexpr const char* kPriceListSignature = "(II)Ljava/lang/String;";
constexpr const char* kSmsPayMethod = "FeeTypeHuafei";
constexpr const char* kSmsPaySignature = "(Ljava/lang/String;II)V";
constexpr int kListPrice = 200;
constexpr const char* kLayout = "Chargehuafei.Json";
constexpr const char* kPriceButtons[] = {"chargebut1", "chargebut2", "chargebut3", "chargebut4"};

// The list holds prices x 100, so 6 yuan is looked up as "600". An empty list offers nothing.
bool offers(const std::string& list, int yuan) { return list.find(std::to_string(yuan * 100)) != std::string::npos; }

}  // namespace

ChargeHuafei* ChargeHuafei::create() {
    auto* layer = new (std::nothrow) ChargeHuafei();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* ChargeHuafei::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (ChargeHuafei* screen = create()) scene->addChild(screen);
    return scene;
}

// Entering the stage again keeps the existing buttons and does not ask the host a second time.
void ChargeHuafei::onEnter() {
    ChargeScreen::onEnter();
    if (!built) buildScreen();
}

void ChargeHuafei::buildScreen() {
    // Set before anything can fail, so a layout that does not load is not tried again. Keypad and
    // touch are enabled before the layout too, which leaves the back key working on an empty
    // screen.
    built = true;
    setKeypadEnabled(true);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    if (!loadLayout(kLayout)) return;
    if (engine::Widget* back = widget("backbut")) {
        followVisibleOrigin(back, true);
        back->addReleaseEvent(this, &ChargeHuafei::backButton);
    }
    const std::string list = getPriceList();
    std::vector<int> prices;
    // kNotOffered means here that the text is none of the state words, so it can be searched for
    // prices.
    if (listState(list) == kNotOffered) {
        for (int yuan : {6, 8, 10}) {
            if (offers(list, yuan)) prices.push_back(yuan);
        }
        // The small prices are last resorts: 4 yuan appears only when 6, 8 and 10 are all missing,
        // and 2 only when 4 is missing as well.
        if (prices.empty() && offers(list, 4)) prices.push_back(4);
        if (prices.empty() && offers(list, 2)) prices.push_back(2);
    }
    for (std::size_t i = 0; i < std::size(kPriceButtons); ++i) {
        auto* button = widgetOf<engine::WidgetButton>(kPriceButtons[i]);
        if (button == nullptr) continue;
        // Prices fill the buttons from the first on, and the rest are hidden. With 6 and 10 on
        // offer, the first two buttons are used.
        if (i < prices.size()) {
            // The tag carries the price to payButton, which divides it by 100 again: 6 yuan is
            // stored as 600.
            button->setTag(prices[i] * 100);
            button->setTitleText(Util::a2u("充值" + std::to_string(prices[i]) + "元"));
            button->addReleaseEvent(this, &ChargeHuafei::payButton);
        } else {
            button->setVisible(false);
            button->setTouchEnabled(false);
        }
    }
    // Covers both an empty price list and a state word such as "network_failed".
    if (engine::Widget* none = widget("defaulttext")) none->setVisible(prices.empty());
}

// The goods code is read at the moment of the tap, so the payment uses the one in progress then.
void ChargeHuafei::payButton(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Widget*>(sender);
    if (button == nullptr) return;
    FeeNativeEntry(button->getTag() / 100, NetDataManagement::shareDateMange()->selfUserId,
                   ShoppingFeelogic::GetFeeObject()->goods_id);
}

// Only an embedded screen handles touches here, and it goes back as soon as the back button is
// touched. Otherwise the button's release event does this.
bool ChargeHuafei::touchBegan(engine::Touch* touch, engine::Event* event) {
    if (addType != 1) return false;
    if (!touchInside(touch, widget("backbut"))) return offerToWidgets(touch, event);
    backToHub();
    return true;
}

std::string ChargeHuafei::getPriceList() { return priceList(kListPrice); }

// An empty result passes through listState as kNotOffered, and no price is then found in it.
std::string ChargeHuafei::priceList(int price) {
    const auto list = platform::JavaHost::current()->callString(
        kPriceListMethod, kPriceListSignature, {price, NetDataManagement::shareDateMange()->selfUserId});
    return list.value_or(std::string());
}

// Callers must treat kNotOffered as "no state word, go on and search", not yet as a final answer.
int ChargeHuafei::listState(const std::string& list) {
    if (list == "NULL") return kNoChannel;
    if (list == "network_failed") return kNetworkFailed;
    if (list == "network_not_open") return kNetworkNotOpen;
    if (list == "get_price_later") return kPriceLater;
    return kNotOffered;
}

// The fallback only goes upwards: asked for 8 with only 10 on offer, it returns 1000; asked for
// 20, it can only return 1, a state or -4. Fallbacks are 600 or more, so they cannot be confused
// with the other results.
int ChargeHuafei::IsHasFeeChanel(int yuan) {
    const std::string list = priceList(yuan);
    const int state = listState(list);
    if (state != kNotOffered) return state;
    if (offers(list, yuan)) return kOffered;
    for (int fallback : {6, 10}) {
        if (fallback > yuan && offers(list, fallback)) return fallback * 100;
    }
    return kNotOffered;
}

// The fallback may also be cheaper than the price asked for: asked for 20 with 8 and 4 on offer,
// it returns 800, because 8 is tried before 4.
int ChargeHuafei::IsHasFeeChanel2(int yuan) {
    const std::string list = priceList(yuan);
    const int state = listState(list);
    if (state != kNotOffered) return state;
    if (offers(list, yuan)) return kOffered;
    for (int fallback : {6, 10, 8, 4, 2}) {
        if (offers(list, fallback)) return fallback * 100;
    }
    return kNotOffered;
}

// The host expects the goods code first, unlike this method's own parameters.
void ChargeHuafei::FeeNativeEntry(int yuan, int userId, const std::string& goodsCode) {
    platform::JavaHost::current()->callVoid(kSmsPayMethod, kSmsPaySignature, {goodsCode, yuan, userId});
}

bool ChargeHuafei::allocFee(int yuan, const std::string& code6, const std::string& code10,
                            ALertCustomNewDelegate* delegate, engine::Node* parent, int tag, int) {
    // codes[i] belongs to prices[i]. The pairs must cover each fallback the check can return, or
    // payOrAlert would show the alert for a price that is on offer.
    const std::string codes[] = {code6, code10};
    const int prices[] = {6, 10};
    return payOrAlert(yuan, IsHasFeeChanel(yuan), codes, prices, 2, delegate, parent, tag);
}

// The code order differs from the order in which IsHasFeeChanel2 tries its fallbacks; only the
// pairing with `prices` matters.
bool ChargeHuafei::allocFee(int yuan, const std::string& code6, const std::string& code10, const std::string& code4,
                            const std::string& code8, const std::string& code2, ALertCustomNewDelegate* delegate,
                            engine::Node* parent, int tag, int) {
    const std::string codes[] = {code6, code10, code4, code8, code2};
    const int prices[] = {6, 10, 4, 8, 2};
    return payOrAlert(yuan, IsHasFeeChanel2(yuan), codes, prices, 5, delegate, parent, tag);
}

// Returns false once a payment has been started and true when SMS cannot pay. States from 0 to -4
// match no price x 100 and so reach the alert.
bool ChargeHuafei::payOrAlert(int yuan, int check, const std::string* codes, const int* prices, int count,
                              ALertCustomNewDelegate* delegate, engine::Node* parent, int tag) {
    ShoppingFeelogic* fee = ShoppingFeelogic::GetFeeObject();
    const int userId = NetDataManagement::shareDateMange()->selfUserId;
    if (check == kOffered) {
        FeeNativeEntry(yuan, userId, fee->goods_id);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (check == prices[i] * 100) {
            // A fallback price buys different goods, so the payment object has to name them before
            // the payment starts.
            fee->goods_id = codes[i];
            FeeNativeEntry(prices[i], userId, codes[i]);
            return false;
        }
    }
    // -4 means that the list came but holds no suitable price; the other states get the text about
    // the missing SMS channel.
    showNoChannelAlert(parent, check == kNotOffered ? "没有通道，是否选择第三方充值？" : "没有短信通道，请选择其他方式充值!",
                       delegate, tag, -nPriority - 128);
    return true;
}

void ChargeHuafei::showNoChannelAlert(engine::Node* parent, const char* text, ALertCustomNewDelegate* delegate, int tag,
                                      int touchPriority) {
    Alert* alert = Alert::create();
    // Without a parent no alert appears, and the delegate is not asked.
    if (alert == nullptr || parent == nullptr) return;
    alert->setContent(text);
    // The "sure" button is the one labelled cancel, so a delegate has to open the recharge from
    // its cancel callback.
    alert->setSureTile("取消");
    alert->setCancelText("进入充值");
    alert->buttonMode = 2;
    alert->setCloseItemPath("gameOver/close.png", "gameOver/close.png");
    alert->touchPriority = touchPriority;
    alert->alertDelegate = delegate;
    alert->setTag(tag);
    alert->bulidTheAlert();
    parent->addChild(alert);
}
