#pragma once

#include "shop/ChargeScreen.h"

#include <string>

class ALertCustomNewDelegate;

namespace engine {
class Ref;
class Scene;
}  // namespace engine

// Carrier billing: asks the host app which SMS prices the carrier charges and starts SMS payments
// for a goods code; screens build a temporary object for these operations. On stage it is the
// recharge hub's SMS screen: one button per SMS price offered. Main thread only.
class ChargeHuafei : public ChargeScreen {
public:
    // Results of the channel checks besides 1 (the price itself) and a fallback price x 100.
    static constexpr int kOffered = 1;
    static constexpr int kNoChannel = 0;        // "NULL"
    static constexpr int kNetworkFailed = -1;   // "network_failed"
    static constexpr int kNetworkNotOpen = -2;  // "network_not_open"
    static constexpr int kPriceLater = -3;      // "get_price_later"
    static constexpr int kNotOffered = -4;

    static ChargeHuafei* create();
    // A new scene holding a new SMS screen.
    static engine::Scene* scene();

    // The carrier's SMS price list (prices x 100 as decimal text) or one of the state words; empty
    // when the host has no such method. Asked with the price 200.
    std::string getPriceList();
    // The checks ask with `yuan`. 1 when `yuan` is offered; else 600 / 1000 when 6 / 10 yuan is offered and above `yuan`;
    // else the state of the list (0 to -3), or -4.
    int IsHasFeeChanel(int yuan);
    // As IsHasFeeChanel, but the fallback is the first of 6, 10, 8, 4, 2 yuan offered.
    int IsHasFeeChanel2(int yuan);
    // Starts an SMS payment of `yuan` for the goods code.
    static void FeeNativeEntry(int yuan, int userId, const std::string& goodsCode);
    // The alert offering the other channels when SMS cannot pay: the text, sure "取消", cancel
    // "进入充值" (the delegate's), the close button, the tag; added to `parent` when there is one.
    static void showNoChannelAlert(engine::Node* parent, const char* text, ALertCustomNewDelegate* delegate, int tag,
                                   int touchPriority);

    // Pays `yuan` by SMS with the payment object's goods code, or 6 / 10 yuan with code6 / code10
    // (which becomes the goods code); otherwise adds the no-channel alert (delegate, tag) to
    // `parent` and returns true.
    bool allocFee(int yuan, const std::string& code6, const std::string& code10, ALertCustomNewDelegate* delegate,
                  engine::Node* parent, int tag, int unused);
    // The same over 6, 10, 4, 8 and 2 yuan, codes in that order.
    bool allocFee(int yuan, const std::string& code6, const std::string& code10, const std::string& code4,
                  const std::string& code8, const std::string& code2, ALertCustomNewDelegate* delegate,
                  engine::Node* parent, int tag, int unused);

    // The SMS screen is built when it first enters the stage (a temporary object never does).
    void onEnter() override;
    void keyBackClicked() override { backToHub(); }
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    ChargeHuafei() = default;
    void buildScreen();
    void payButton(engine::Ref* sender);
    void backButton(engine::Ref*) { backToHub(); }

    // The host's price list, asked with `price` and the own user id.
    static std::string priceList(int price);
    // The state of a list that names one, else kNotOffered.
    static int listState(const std::string& list);
    bool payOrAlert(int yuan, int check, const std::string* codes, const int* prices, int count,
                    ALertCustomNewDelegate* delegate, engine::Node* parent, int tag);

    bool built = false;
};
