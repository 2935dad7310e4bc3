#include "shop/ShoppingFeelogic.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "engine/NotificationCenter.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/TreatyAnalysis.h"
#include "shop/PrechargeInfo.h"
#include "ted.pb.h"

#include <algorithm>
#include <array>
#include <new>

int ShoppingFeelogic::tip_type = 0;

namespace {

ShoppingFeelogic* feeObject = nullptr;

enum class Request { None, Buy, Sale, ShopInfo, OrderInfo };

struct CommandRow {
    Request request;
    int goods;  // E_QZ_GOODS_TYPE for a purchase, QZ_GIFT_TYPE for a sale
};

constexpr int kLastCommand = 34;

constexpr std::array<CommandRow, kLastCommand + 1> commandRows() {
    std::array<CommandRow, kLastCommand + 1> rows{};
    constexpr int coinPacks[] = {6, 1, 3, 4, 5, 2, 7, 9, 10, 11, 12, 13};  // commands 1-12
    for (int i = 0; i < 12; ++i) rows[i + 1] = {Request::Buy, coinPacks[i]};
    rows[13] = {Request::Sale, QZ_GIFT_TYPE_CAR};
    rows[14] = {Request::Sale, QZ_GIFT_TYPE_HOUSE};
    rows[15] = {Request::Sale, QZ_GIFT_TYPE_PLANE};
    rows[16] = {Request::ShopInfo, 0};
    rows[17] = {Request::OrderInfo, 0};
    rows[18] = {Request::Buy, QZ_GOODS_BIG_HORN};
    rows[19] = {Request::Buy, QZ_GOODS_PASS_CARD_BOTS};
    rows[20] = {Request::Buy, QZ_GOODS_INGAME_BIG_HORN};
    for (int goods = QZ_GOODS_COIN_BIG_HORN; goods <= kLastCommand; ++goods) rows[goods] = {Request::Buy, goods};
    return rows;
}

constexpr auto kCommandRows = commandRows();

std::int32_t selfUserId() { return NetDataManagement::shareDateMange()->selfUserId; }

unsigned unsignedField(std::int32_t value) { return static_cast<unsigned>(std::max(value, 0)); }

void send(int sub, const google::protobuf::MessageLite& message) {
    const int sent = BSDSocketTest::sendMsg(static_cast<unsigned>(sub), CMD_SHOPANDFEE, &message);
    if (sent != BSDSocketTest::kSent) MyLog("ShoppingFeelogic: request not sent, sub", "", sub);
}

}  // namespace

ShoppingFeelogic* ShoppingFeelogic::GetFeeObject() {
    if (feeObject) return feeObject;
    feeObject = new (std::nothrow) ShoppingFeelogic();
    if (feeObject) feeObject->RegisterFeeLink();
    return feeObject;
}

void ShoppingFeelogic::RegisterFeeLink() {
    engine::NotificationCenter::getInstance()->addObserver(this, &ShoppingFeelogic::NetFeeCallback,
                                                           TreatyAnalysis::kNotification);
}

void ShoppingFeelogic::RemoveObject() {
    if (!feeObject) return;
    feeObject->UnregisterFeeLink();
    feeObject->release();
    feeObject = nullptr;
}

void ShoppingFeelogic::UnregisterFeeLink() {
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
}

void ShoppingFeelogic::SendFeeCommand(COMMANDTYPE command) {
    if (command < 1 || command > kLastCommand) return;
    const CommandRow row = kCommandRows[static_cast<std::size_t>(command)];
    switch (row.request) {
    case Request::Buy: {
        Req_S_ZJH_SERVER_BUY buy;
        buy.set_user_id(selfUserId());
        buy.set_goods_id(static_cast<E_QZ_GOODS_TYPE>(row.goods));
        send(SubCmd::Buy, buy);
        break;
    }
    case Request::Sale: {
        Req_S_ZJH_SERVER_SALE sale;
        sale.set_user_id(selfUserId());
        sale.set_goods_id(static_cast<QZ_GIFT_TYPE>(row.goods));
        send(SubCmd::Sale, sale);
        break;
    }
    case Request::ShopInfo: {
        Req_S_ZJH_SERVER_SHOPINFO info;
        info.set_user_id(selfUserId());
        send(SubCmd::ShopInfo, info);
        break;
    }
    case Request::OrderInfo:
        sendOrderInfo();
        break;
    case Request::None:
        break;
    }
}

void ShoppingFeelogic::sendOrderInfo() {
    Req_S_ZJH_SERVER_ORDERINFO order;
    order.set_user_id(unsignedField(selfUserId()));
    order.set_pay_order_id(pay_order_id);
    order.set_goods_id(goods_id);
    order.set_cid(cid);
    order.set_version(unsignedField(PrechargeInfo::decimalValue(code)));
    order.set_pay_type(unsignedField(PrechargeInfo::decimalValue(pay_type)));
    order.set_goods_item(goods_item);
    order.set_unit_price(unit_price);
    order.set_total_price(total_price);
    order.set_status(status != "0" ? 1 : 0);
    send(SubCmd::OrderInfo, order);
}

void ShoppingFeelogic::NetFeeCallback(engine::Ref*) {}

void ShoppingFeelogic::touchInSureButton(int) {}
