#pragma once

#include "core/JavaCallbacks.h"
#include "engine/Ref.h"
#include "shop/PrechargeInfo.h"
#include "widgets/ALertCustomNewDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

class Ans_S_ZJH_SERVER_BUY;
class Ans_S_ZJH_SERVER_BUY_EXT;
class Ans_S_ZJH_SERVER_ORDERINFO;
class Ans_S_ZJH_SERVER_PUBLIC;
class Ans_S_ZJH_SERVER_SALE;
class Ans_S_ZJH_SERVER_SHOPINFO;
class MsgBuffer;

// The process-wide payment object: the goods code of the purchase in progress, the fields of the
// last payment result, every shop request, and the handling of the shop and fee answers that
// arrive on "msg_rev_all". Created on first use and kept for the run. Main thread only.
class ShoppingFeelogic : public engine::Ref, public ALertCustomNewDelegate {
public:
    // Shop requests; the values are what callers pass.
    enum COMMANDTYPE : int {
        BuyCoins100W = 1,
        BuyCoins2W = 2,
        BuyCoins10W = 3,
        BuyCoins20W = 4,
        BuyCoins50W = 5,
        BuyCoins6W = 6,
        BuyCardCounter = 7,
        BuyFastCoins2W = 8,
        BuyFastCoins6W = 9,
        BuyFastCoins10W = 10,
        BuyFastCoins20W = 11,
        BuyFastCoins50W = 12,
        SaleCar = 13,
        SaleHouse = 14,
        SalePlane = 15,
        ShopInfo = 16,
        OrderInfo = 17,
        BuyBigHorn = 18,
        BuyPassCardCounter = 19,
        BuyIngameBigHorn = 20,
        BuyCoinBigHorn = 21,
        BuyVip1 = 22,
        BuyVip9 = 30,
        BuyFastCoins30W = 31,
        BuyFastCoins500W = 34,
    };

    // The goods code of a plain ingot recharge.
    static constexpr const char* kNoGoods = "000";

    // The object, created on the first call: it starts observing "msg_rev_all" and loads the
    // pending orders. Later calls return the same object.
    static ShoppingFeelogic* GetFeeObject();
    // Stops observing and frees the object; the next GetFeeObject() creates a new one.
    static void RemoveObject();

    // Sends one shop request (main 106) with the own user id; a value outside 1..34 sends nothing.
    // OrderInfo reports the last payment result, then every other pending order.
    void SendFeeCommand(COMMANDTYPE command);

    // "msg_rev_all": subs 26, 401, 402, 404, 405 and 406; every other sub is ignored.
    void NetFeeCallback(engine::Ref* object);

    // Launch: the payment results of the native entry are filed as pending orders on the
    // reporting thread and then handled on the main thread (onPaymentResult).
    static void installPaymentEntry();
    // A payment result on the main thread: a result reported before the filer was installed is
    // filed now; the object takes its fields; with an order id the order reports go out and a
    // line is appended to "fee.log".
    static void onPaymentResult(const JavaCallbacks::PaymentResult& result);

    // The pending orders (oldest first, at most 20) and "precharge.plist".
    static void initpreinfoqueue();
    static void addpreinfoQueue(const PrechargeInfo& order);
    static std::vector<PrechargeInfo> getpreinfoQueue();
    // The first pending order with the id leaves the list and the file.
    static void removefromfile(const std::string& payOrderId);
    // The exit prompt writes the pending orders into the file before the run ends.
    static void restoreprefile();
    // Frees the list; the next use reads the file again.
    static void removepreinfoQueue();

    // "%d:%d:%d:%d:%d:%d:%lld": local year, month, day, hour, minute, second, then milliseconds
    // since the epoch.
    static std::string getCurrentTime();
    // A date "y-m-d h:m:s" (local time) advanced by `days` days, counted from now when the date
    // has passed or does not read; written without leading zeros.
    static std::string transformtime(const std::string& date, std::int32_t days);
    // Appends `text` to the named file of the writable directory.
    static void saveFile(const std::string& text, const char* fileName);

    // The failed-recharge alert's sure button (tag 1) opens the recharge hub.
    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}

    // Texts as the host app delivered them.
    std::string status;               // "1": the payment failed
    std::string pay_order_id = "0";   // "0": none
    std::string pay_type;
    std::string goods_id = kNoGoods;  // goods code of the purchase in progress
    std::string goods_name;
    std::int32_t goods_item = 0;
    std::int32_t unit_price = 0;
    std::int32_t total_price = 0;
    std::string user_id;
    std::string cid;
    std::string code;

    // The goods family of the last credited payment (console lines only).
    static int tip_type;

private:
    ShoppingFeelogic() = default;
    ~ShoppingFeelogic() override = default;

    void RegisterFeeLink();
    void UnregisterFeeLink();
    void sendOrderInfo();

    void handleFeeResult(const MsgBuffer& frame);
    void handleBuy(const MsgBuffer& frame);
    void handleSale(const MsgBuffer& frame);
    void handleOrderInfo(const MsgBuffer& frame);
    void handleShopInfo(const MsgBuffer& frame);
    void handleBuyExt(const MsgBuffer& frame);
    // The lobby's VIP badge, exit-prompt card-counter row, coins and login-tips reward; the room
    // page's coin label.
    void refreshLobbyScreens();
    std::string feeLogLine() const;
};
