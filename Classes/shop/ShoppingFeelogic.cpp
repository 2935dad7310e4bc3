/*
 * Carries payments between the host app, the server and the player's record. A payment result is
 * filed in PendingOrders first, then copied into the payment object and reported together with the
 * orders still pending; the server's order answer takes it off the list. A successful fee push
 * credits coins or ingots, and for known goods codes sends the buy request, whose answer sets the
 * final balances. Frames arrive through the notification centre once GetFeeObject has created the
 * object. The handlers update the shared login record before they ask the screens, by ShopLinks or
 * stage tags, to redraw.
 */
#include "shop/ShoppingFeelogic.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "lobby/MainFaceNew.h"
#include "lobby/MainFaceNormal.h"
#include "lobby/NetEixtTip.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/FeeResultMapping.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "shop/ChargeScreen.h"
#include "shop/PendingOrders.h"
#include "shop/ShopLinks.h"
#include "ted.pb.h"
#include "widgets/Alert.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

// Goods family of the latest ingot credit that had one; back to 0 when a purchase answer for known
// goods is announced.
int ShoppingFeelogic::tip_type = 0;

namespace {

// Owns the reference made by new, until RemoveObject releases it. It has no lock, unlike the order
// list.
ShoppingFeelogic* feeObject = nullptr;

// The own user id for orders filed on the host app's thread; the main thread keeps it current.
std::atomic<std::int32_t> filingUserId{0};

// The table layer's tag in its scene.
constexpr int kTableTag = 1001;

// Alert tags: touchInSureButton opens a recharge screen for the first and ignores the second.
constexpr int kFailedRechargeWithOffer = 1;
constexpr int kFailedRecharge = 2;
constexpr unsigned kPayTypeSky1 = QZ_Pay_Type_Sky1;
constexpr int kTaskSlotRecharge = 3;
constexpr const char* kFeeLog = "fee.log";

// None is the zero value, so a table row that is never filled in sends nothing.
enum class Request { None, Buy, Sale, ShopInfo, OrderInfo };

struct CommandRow {
    Request request;
    int goods;  // E_QZ_GOODS_TYPE for a purchase, QZ_GIFT_TYPE for a sale
};

// Bounds both the table and the check in SendFeeCommand; a higher command needs this raised.
constexpr int kLastCommand = 34;

// Maps a command number to its request. Command 1 buys goods 6 and command 6 buys goods 2, but
// from QZ_GOODS_COIN_BIG_HORN on the command and goods numbers are the same. As the table is built
// at compile time, an index outside it stops the build.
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

void refreshOwnUserId() { filingUserId = ownLoginInfo().user_id; }

// Files the reported order (its texts as the file can keep them, so that the payment object, the
// reports and the file agree) and sets its ticket. Any thread.
void fileOrder(JavaCallbacks::PaymentResult& result) {
    // The texts are changed in the result itself, before the copy below. The server's answer is
    // matched by order id, so the id reported and the id in the file must be the same string.
    for (std::string* text : {&result.status, &result.orderId, &result.payType, &result.goodsCode, &result.goodsName,
                              &result.cid, &result.code}) {
        *text = PendingOrders::writableText(std::move(*text));
    }
    PrechargeInfo order;
    // May still be the id from before the login; onPaymentResult corrects the entry through its
    // ticket.
    order.user_id = filingUserId.load();
    order.pay_order_id = result.orderId;
    order.cid = result.cid;
    order.pay_type = PrechargeInfo::decimalValue(result.payType);
    order.goods_id = result.goodsCode;
    order.goods_item = result.goodsItem;
    order.unit_price = result.unitPrice;
    order.total_price = result.totalPrice;
    order.version = PrechargeInfo::decimalValue(result.code);
    order.status = PrechargeInfo::decimalValue(result.status);
    // Tickets count up from 1, which leaves 0 to mean "not filed yet" in onPaymentResult.
    result.filingTicket = PendingOrders::shared().add(order);
}

// A text with fixed GBK format and numbers.
template <class... Numbers>
std::string formatted(const char* format, Numbers... numbers) {
    // Longer texts are cut at 255 bytes.
    char text[256];
    std::snprintf(text, sizeof text, format, numbers...);
    return text;
}

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

engine::Node* onStage(int tag) {
    // Looks only at direct children of the running scene, and gives null while no scene runs.
    engine::Scene* scene = runningScene();
    return scene ? scene->getChildByTag(tag) : nullptr;
}

// The child at the end of a tag path below `node`; null when one is missing.
engine::Node* childAt(engine::Node* node, std::initializer_list<int> tags) {
    // The start node may be null too, so callers can pass the result of onStage unchecked.
    for (int tag : tags) {
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

void setLabelText(engine::Node* node, const std::string& gbkText) {
    // The atlas label takes the bytes as they are, while the TTF label needs them converted. A
    // null node or one of another type is left alone.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) {
        label->setString(Util::a2u(gbkText));
    } else if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(node)) {
        atlas->setString(gbkText);
    }
}

// A message alert on the running scene: "确定", one button, no tag, no delegate.
void showMessage(const std::string& text, const char* title = nullptr) {
    // Without a running scene the message is dropped, not kept for later.
    engine::Scene* scene = runningScene();
    if (!scene) return;
    Alert* alert = Alert::create();
    if (!alert) return;
    if (title) alert->setTitle(title);
    alert->setContent(text);
    alert->setSureTile("确定");
    alert->bulidTheAlert();
    scene->addChild(alert);
}

// The table's local player, when the table is on stage with players.
playerInfo* tablePlayer(engine::Node* table) {
    gameData* game = gameData::sharedGameData();
    // Callers take null to mean that only the login record needs the credit.
    if (!table || !game->players || game->players->count() == 0) return nullptr;
    return game->ownPlayer;
}

void refreshHornsAndFruit() {
    const ShopLinks& links = ShopLinks::get();
    ShopLinks::call(links.updateChatHorn);
    ShopLinks::call(links.updateRadioHorn);
    ShopLinks::call(links.updateFruitCounter);
}

// Text from the host app on one line of "fee.log".
std::string oneLine(std::string text) {
    for (char& c : text) {
        // A line break in a text would otherwise start a new log record. The cast matters where
        // char is signed: the bytes of Chinese text would be negative and turn into blanks as
        // well.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    }
    return text;
}

// The buy request that follows an ingot credit for a goods code, and its goods family.
struct CreditFollowUp {
    const char* code;
    // A COMMANDTYPE number for SendFeeCommand, not a goods number.
    int command;
    int tipType;  // 0: unchanged
};

// Code "002" sends command 6, which the command table turns into goods 2, and sets tip_type 2. A
// code without a row, such as "016", leads to no buy request.
constexpr CreditFollowUp kCreditFollowUps[] = {
    {"001", 2, 1},  {"002", 6, 2},  {"003", 3, 3},   {"004", 4, 4},   {"005", 5, 5},   {"006", 1, 6},
    {"007", 7, 7},  {"009", 8, 8},  {"010", 9, 9},   {"011", 10, 10}, {"012", 11, 11}, {"013", 12, 12},
    {"014", 18, 12}, {"018", 19, 12}, {"019", 20, 12}, {"022", 22, 0}, {"023", 23, 0}, {"024", 24, 0},
    {"025", 25, 0}, {"026", 26, 0}, {"027", 27, 0},  {"028", 28, 0},  {"029", 29, 0},  {"030", 30, 0},
};

const CreditFollowUp* followUpOf(const std::string& code) {
    for (const CreditFollowUp& row : kCreditFollowUps) {
        if (code == row.code) return &row;
    }
    return nullptr;
}

// Without the floor, -1 would go out as 4294967295.
unsigned unsignedField(std::int32_t value) { return static_cast<unsigned>(std::max(value, 0)); }

void send(int sub, const google::protobuf::MessageLite& message) {
    const int sent = BSDSocketTest::sendMsg(static_cast<unsigned>(sub), CMD_SHOPANDFEE, &message);
    // A failed send is only logged. Filed orders stay pending, though, and go out again with the
    // next order report.
    if (sent != BSDSocketTest::kSent) MyLog("ShoppingFeelogic: request not sent, sub", "", sub);
}

// Negative numbers go out as 0 in the unsigned fields.
void sendOrderReport(const PrechargeInfo& order) {
    Req_S_ZJH_SERVER_ORDERINFO report;
    report.set_user_id(unsignedField(order.user_id));
    report.set_pay_order_id(order.pay_order_id);
    report.set_goods_id(order.goods_id);
    report.set_cid(order.cid);
    report.set_version(unsignedField(order.version));
    report.set_pay_type(unsignedField(order.pay_type));
    report.set_goods_item(order.goods_item);
    report.set_unit_price(order.unit_price);
    report.set_total_price(order.total_price);
    report.set_status(order.status);
    send(SubCmd::OrderInfo, report);
}

}  // namespace

// The first call does more than create: it subscribes to the server frames and loads the pending
// orders. Later calls just refresh the filer's user id and return the same object; null means the
// allocation failed.
ShoppingFeelogic* ShoppingFeelogic::GetFeeObject() {
    refreshOwnUserId();
    if (feeObject) return feeObject;
    feeObject = new (std::nothrow) ShoppingFeelogic();
    if (!feeObject) return nullptr;
    feeObject->RegisterFeeLink();
    initpreinfoqueue();
    return feeObject;
}

void ShoppingFeelogic::RegisterFeeLink() {
    // From here on NetFeeCallback receives the frames, until UnregisterFeeLink.
    engine::NotificationCenter::getInstance()->addObserver(this, &ShoppingFeelogic::NetFeeCallback,
                                                           TreatyAnalysis::kNotification);
}

void ShoppingFeelogic::RemoveObject() {
    if (!feeObject) return;
    // The observer goes first, as the notification centre would otherwise keep calling a freed
    // object. The pending orders belong to PendingOrders and survive; the next GetFeeObject makes
    // a new object.
    feeObject->UnregisterFeeLink();
    feeObject->release();
    feeObject = nullptr;
}

void ShoppingFeelogic::UnregisterFeeLink() {
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
}

void ShoppingFeelogic::SendFeeCommand(COMMANDTYPE command) {
    // Commands also arrive as casts from plain numbers, so the range is checked before the table
    // is indexed.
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
    // Takes no data from the command: sendOrderInfo reads the fields that onPaymentResult has just
    // filled.
    case Request::OrderInfo:
        sendOrderInfo();
        break;
    case Request::None:
        break;
    }
}

// The address of filingUserId serves as an observer key of its own, so the id stays current even
// before the payment object exists and after RemoveObject.
void ShoppingFeelogic::installPaymentEntry() {
    // Keeps the filer's copy of the own user id current from the first frame after the login.
    engine::NotificationCenter::getInstance()->addObserver(
        &filingUserId, [](engine::Ref*) { refreshOwnUserId(); }, TreatyAnalysis::kNotification);
    JavaCallbacks::setPaymentResultFiler([](JavaCallbacks::PaymentResult& result) { fileOrder(result); });
    JavaCallbacks::setPaymentResultHandler(&ShoppingFeelogic::onPaymentResult);
}

// Makes sure the order is filed, then mirrors it into the payment object and reports it. The
// filing comes before the null check on the object, so the order is kept even when that could not
// be created.
void ShoppingFeelogic::onPaymentResult(const JavaCallbacks::PaymentResult& reported) {
    ShoppingFeelogic* fee = GetFeeObject();
    const std::int32_t ownId = ownLoginInfo().user_id;
    // A copy, because fileOrder rewrites the texts and sets the ticket.
    JavaCallbacks::PaymentResult result = reported;
    if (result.filingTicket == 0) {
        // Reported before the filer was installed.
        refreshOwnUserId();
        fileOrder(result);
    } else {
        // Filed before the login record reached the filer's copy of the id.
        PendingOrders::shared().setUserId(result.filingTicket, ownId);
    }
    if (!fee) return;
    fee->status = result.status;
    fee->pay_order_id = result.orderId;
    fee->pay_type = result.payType;
    fee->goods_id = result.goodsCode;
    fee->goods_name = result.goodsName;
    fee->cid = result.cid;
    fee->code = result.code;
    fee->goods_item = result.goodsItem;
    fee->unit_price = result.unitPrice;
    fee->total_price = result.totalPrice;
    fee->user_id = std::to_string(ownId);
    // Such a result ends here: no report is sent for it and no log line written.
    if (fee->pay_order_id == "0") return;
    // The fields above must be set by now, since the report is built from them.
    fee->SendFeeCommand(OrderInfo);
    saveFile(fee->feeLogLine(), kFeeLog);
}

std::string ShoppingFeelogic::feeLogLine() const {
    // Only the texts from outside pass through oneLine; the line break at the end is the record's
    // only one.
    return "end" + getCurrentTime() + oneLine(status) + "||" + oneLine(pay_order_id) + "||" + oneLine(pay_type) + "||" +
           oneLine(goods_name) + "||" + oneLine(user_id) + "\n";
}

void ShoppingFeelogic::initpreinfoqueue() { PendingOrders::shared().load(); }

void ShoppingFeelogic::addpreinfoQueue(const PrechargeInfo& order) { PendingOrders::shared().add(order); }

std::vector<PrechargeInfo> ShoppingFeelogic::getpreinfoQueue() { return PendingOrders::shared().orders(); }

void ShoppingFeelogic::removefromfile(const std::string& payOrderId) { PendingOrders::shared().remove(payOrderId); }

void ShoppingFeelogic::restoreprefile() { PendingOrders::shared().restore(); }

void ShoppingFeelogic::removepreinfoQueue() { PendingOrders::shared().forget(); }

std::string ShoppingFeelogic::getCurrentTime() {
    const std::tm local = engine::Clock::localTime();
    // tm counts years from 1900 and months from 0. The fields are not padded with zeros, so these
    // texts do not sort by time.
    return formatted("%d:%d:%d:%d:%d:%d:%lld", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec, static_cast<long long>(engine::Clock::now().milliseconds()));
}

// Extends an end date by days, counted from the stored end or from now, whichever is later. An end
// 3 days ahead plus 7 days gives 10 days from now; one that passed 3 days ago gives 7.
std::string ShoppingFeelogic::transformtime(const std::string& date, std::int32_t days) {
    const std::int64_t now = engine::Clock::now().seconds;
    std::int64_t from = now;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // An empty, partial or out-of-range date fails this test, and the days then count from now.
    if (std::sscanf(date.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) == 6 &&
        year >= 1900 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 &&
        hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 60) {
        std::tm stored{};
        stored.tm_year = year - 1900;
        stored.tm_mon = month - 1;
        stored.tm_mday = day;
        stored.tm_hour = hour;
        stored.tm_min = minute;
        stored.tm_sec = second;
        // -1 is the C convention for "not known whether daylight saving time applies".
        stored.tm_isdst = -1;
        from = std::max(now, engine::Clock::fromLocalTime(stored));
    }
    // The product is taken in 64 bits: from 24856 days on, the seconds no longer fit an int32.
    const std::tm result = engine::Clock::localTime(from + std::int64_t{days} * 86400);
    return formatted("%d-%d-%d %d:%d:%d", result.tm_year + 1900, result.tm_mon + 1, result.tm_mday, result.tm_hour,
                     result.tm_min, result.tm_sec);
}

void ShoppingFeelogic::saveFile(const std::string& text, const char* fileName) {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + fileName;
    // Append mode keeps the earlier lines, and creates the file on first use.
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) {
        engine::log("save file error.");
        return;
    }
    // Writes by length, so the text does not need to end at its first NUL byte.
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// Reports the current order first, built from the object's fields, and then the other pending
// ones. With 20 orders pending, this one among them, 20 reports go out.
void ShoppingFeelogic::sendOrderInfo() {
    PrechargeInfo reported;
    reported.user_id = selfUserId();
    reported.pay_order_id = pay_order_id;
    reported.cid = cid;
    reported.pay_type = PrechargeInfo::decimalValue(pay_type);
    reported.goods_id = goods_id;
    reported.goods_item = goods_item;
    reported.unit_price = unit_price;
    reported.total_price = total_price;
    reported.version = PrechargeInfo::decimalValue(code);
    // The text "0" goes out as 0 and any other, even an empty one, as 1.
    reported.status = status != "0" ? 1 : 0;
    sendOrderReport(reported);
    // Works on a copy of the list, so no lock is held while sending and other threads can file
    // orders meanwhile.
    for (const PrechargeInfo& pending : getpreinfoQueue()) {
        // The current order is normally in the list as well; the check keeps it from going out
        // twice.
        if (pending.pay_order_id != pay_order_id) sendOrderReport(pending);
    }
}

void ShoppingFeelogic::NetFeeCallback(engine::Ref* object) {
    // Done ahead of the dispatch, so frames of types not handled below refresh the id too.
    refreshOwnUserId();
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    switch (frame.m_type) {
    case SubCmd::FeeResult:
        handleFeeResult(frame);
        break;
    case SubCmd::Buy:
        handleBuy(frame);
        break;
    case SubCmd::Sale:
        handleSale(frame);
        break;
    case SubCmd::OrderInfo:
        handleOrderInfo(frame);
        break;
    case SubCmd::ShopInfo:
        handleShopInfo(frame);
        break;
    case SubCmd::BuyExt:
        handleBuyExt(frame);
        break;
    default:
        break;
    }
}

// Handles the server's word on a recharge. A failure shows an alert and changes no balance. A
// success extends the VIP end for any credit kind, then adds coins, or adds ingots and possibly
// starts the purchase they were meant for.
void ShoppingFeelogic::handleFeeResult(const MsgBuffer& frame) {
    Ans_S_ZJH_SERVER_PUBLIC push;
    if (!ReceivedMessage::parse(frame, push, &Ans_S_ZJH_SERVER_PUBLIC::has_type, &Ans_S_ZJH_SERVER_PUBLIC::has_result))
        return;
    Ans_S_ZJH_SERVER_FEE fee;
    if (!FeeResultMapping::toFee(push, fee)) return;
    const bool firstCharge = push.extension9() == 1;
    _LOGININ_INFO& info = ownLoginInfo();

    if (fee.fee_result() != E_QZ_SUCCESS) {
        // Another way to pay is offered only where touchInSureButton can open one: over the table
        // or in the new lobby.
        const bool offerOthers = fee.pay_type() == kPayTypeSky1 && (onStage(MainFaceNew::kTag) || onStage(kTableTag));
        if (engine::Scene* scene = runningScene()) {
            Alert* alert = offerOthers ? Alert::createMessage("充值失败,请选择其他充值方式", kFailedRechargeWithOffer, this, true)
                                       : Alert::createMessage("充值失败", kFailedRecharge, nullptr, true);
            if (alert) scene->addChild(alert);
        }
        refreshHornsAndFruit();
        return;
    }

    std::string text = "充值成功";
    // The field has a fixed size and may be full without a closing NUL, so the length is bounded
    // by strnlen.
    const std::string storedDate(info.vip_endtime, strnlen(info.vip_endtime, sizeof info.vip_endtime));
    NetGameHelp::copyToField(info.vip_endtime, transformtime(storedDate, fee.vip_date()));
    // The number is clamped to int32 here, and the additions below saturate, so a large credit
    // stops at the limit instead of wrapping to a negative balance.
    const std::int32_t credited = ServerNumbers::clampedTo<std::int32_t>(fee.all_num());
    engine::Node* table = onStage(kTableTag);
    playerInfo* player = tablePlayer(table);
    // A push without a credit kind credits nothing, as an unknown kind.
    const bool kindKnown = push.has_extension1();
    if (kindKnown && fee.fee_type() == QZ_TYPE_COINS) {
        text = formatted(firstCharge ? "您是首次充值，恭喜您本次获取%d金币，另获得%d话费券" : "您已成功获取%d金币，另获得%d话费券",
                         credited, ServerNumbers::clampedTo<std::int32_t>(fee.phone_bill()));
        // Vouchers and VIP level are replaced by the pushed values, while the coins are added to.
        info.charge_num = fee.phone_bill();
        info.vip_level = fee.vip_level();
        info.coin = ServerNumbers::saturatingAdd(info.coin, credited);
        // The table keeps its own copy of the balance, which needs the same credit.
        if (player) {
            player->coins = ServerNumbers::saturatingAdd(player->coins, credited);
            ShopLinks::call(ShopLinks::get().redrawTableUserMoney, table);
        }
    } else if (kindKnown && fee.fee_type() == QZ_TYPE_INGOT) {
        const std::string& code = fee.goods_id();
        const CreditFollowUp* followUp = followUpOf(code);
        // With any other code the ingots are still credited, but the message stays the plain
        // success text.
        if (code == kNoGoods || followUp) {
            text = formatted(firstCharge ? "您是首次充值，恭喜您成功购买%d枚元宝" : "成功购买%d枚元宝", credited);
        }
        if (followUp) {
            if (followUp->tipType != 0) tip_type = followUp->tipType;
            engine::log("fee result: buying goods %s, tip_type %d", code.c_str(), tip_type);
            // The ingots added below hold only until this request is answered: handleBuy then
            // overwrites both balances with the server's totals.
            SendFeeCommand(static_cast<COMMANDTYPE>(followUp->command));
        }
        info.ingot = ServerNumbers::saturatingAdd(info.ingot, credited);
        if (player) player->ingots = ServerNumbers::saturatingAdd(player->ingots, credited);
    }
    showMessage(text, firstCharge ? "首充三倍" : nullptr);
    refreshHornsAndFruit();
}

// Handles the answer to a purchase. It saves the old balances, takes over the server's totals,
// derives the message from the difference and the goods family, and redraws the screens last, so
// that they show the new numbers.
void ShoppingFeelogic::handleBuy(const MsgBuffer& frame) {
    Ans_S_ZJH_SERVER_BUY answer;
    if (!ReceivedMessage::parse(frame, answer, &Ans_S_ZJH_SERVER_BUY::has_buy_result,
                                &Ans_S_ZJH_SERVER_BUY::has_goods_id, &Ans_S_ZJH_SERVER_BUY::has_current_coins,
                                &Ans_S_ZJH_SERVER_BUY::has_current_ingot, &Ans_S_ZJH_SERVER_BUY::has_value,
                                &Ans_S_ZJH_SERVER_BUY::has_bill_num))
        return;
    if (answer.buy_result() != E_QZ_SUCCESS) return;
    _LOGININ_INFO& info = ownLoginInfo();
    NetDataManagement* store = NetDataManagement::shareDateMange();
    // Only an untouched slot is raised to 1; any other value stays.
    if (info.day_task_done[kTaskSlotRecharge] == 0) info.day_task_done[kTaskSlotRecharge] = 1;

    // Must be read before the record is overwritten below, or the gain would come out as 0.
    const std::int32_t oldCoin = info.coin;
    const std::int32_t oldIngot = info.ingot;
    const std::uint32_t oldVipLevel = info.vip_level;
    info.charge_num = answer.bill_num();
    NetGameHelp::copyToField(info.vip_endtime, answer.vip_date());
    info.is_vip = answer.is_vip() == 1;
    info.coin = ServerNumbers::clampedTo<std::int32_t>(answer.current_coins());
    info.ingot = ServerNumbers::clampedTo<std::int32_t>(answer.current_ingot());

    const int goods = answer.goods_id();
    // Coins going from 12000 to 72000 give 60000, announced as 6; the division by 10000 drops any
    // rest.
    const std::int32_t gained = ServerNumbers::saturatingSub(info.coin, oldCoin);
    const std::int32_t left = info.ingot;
    std::string text;
    // The range tests here and below rely on the goods of a family having consecutive enum values.
    if (goods >= QZ_GOODS_2W_COINS && goods <= QZ_GOODS_100W_COINS) {
        text = formatted("购买%d万金币大礼包成功，剩余%d枚元宝", gained / 10000, left);
    } else if (goods == QZ_GOODS_CARD_BOTS || goods == QZ_GOODS_PASS_CARD_BOTS) {
        text = formatted(goods == QZ_GOODS_CARD_BOTS ? "购买记牌器成功，剩余%d枚元宝" : "快速购买记牌器成功，剩余%d枚元宝", left);
        // value is added to the remaining count, which refreshLobbyScreens shows as days.
        info.noad_num = ServerNumbers::saturatingAdd(info.noad_num, answer.value());
    } else if (goods >= QZ_GOODS_FAST_COINS_2W && goods <= QZ_GOODS_FAST_COINS_50W) {
        text = formatted("快速购买%d万金币成功，剩余%d枚元宝", gained / 10000, left);
    } else if (goods >= QZ_GOODS_FAST_HALL_2W && goods <= QZ_GOODS_FAST_HALL_10W) {
        text = formatted("快速进入房间成功，剩余%d枚元宝", left);
    } else if (goods >= QZ_GOODS_VIP1 && goods <= QZ_GOODS_VIP9) {
        // The same goods count as a VIP purchase when the level rises and as a coin pack
        // otherwise. The level in the text comes from the goods number: QZ_GOODS_VIP1 + 2 gives 3.
        text = answer.vip_level() > oldVipLevel ? formatted("快速购买vip%d成功，剩余%d枚元宝", goods - QZ_GOODS_VIP1 + 1, left)
                                                : formatted("购买%dW金币大礼包成功，剩余%d枚元宝", gained / 10000, left);
    } else if (goods == QZ_GOODS_BIG_HORN || goods == QZ_GOODS_INGAME_BIG_HORN || goods == QZ_GOODS_COIN_BIG_HORN) {
        text = goods == QZ_GOODS_COIN_BIG_HORN ? formatted("购买大喇叭成功，剩余%d金币", info.coin)
                                               : formatted("购买大喇叭成功，剩余%d枚元宝", left);
        store->hornCount = ServerNumbers::saturatingAdd(store->hornCount, answer.value());
    }

    // The level is optional in the answer; without this test a missing one would overwrite the
    // player's.
    if (answer.has_vip_level()) info.vip_level = answer.vip_level();
    if (!text.empty()) {
        tip_type = 0;
        showMessage(text);
    } else if (info.ingot != oldIngot) {
        showMessage(formatted("消耗了%d个元宝，获得了%d的金币", ServerNumbers::saturatingSub(oldIngot, info.ingot), gained));
    }
    // Comes after the flag was taken from the answer, and overrules it for the VIP goods.
    if (goods >= QZ_GOODS_VIP1 && goods <= QZ_GOODS_VIP9) info.is_vip = true;

    const ShopLinks& links = ShopLinks::get();
    ShopLinks::call(links.updateShop);
    refreshHornsAndFruit();
    if (engine::Node* table = onStage(kTableTag)) ShopLinks::call(links.reloadTableMoney, table);
    refreshLobbyScreens();
}

// Updates whichever lobby is on stage, looking up each part by its tags. A part that is not there
// is skipped, so this can be called from any scene.
void ShoppingFeelogic::refreshLobbyScreens() {
    const _LOGININ_INFO& info = ownLoginInfo();
    if (engine::Node* lobby = onStage(MainFaceNew::kTag)) {
        if (engine::Node* holder = childAt(lobby, {MainFaceNew::kTopBarTag, MainFaceNew::kHeadFrameTag})) {
            // The old badge must go first, or the new one would be added beside it.
            holder->removeChildByTag(MainFaceNew::kVipBadgeTag);
            MainFaceNew::addVipBadge(holder);
        }
        if (engine::Node* row = childAt(lobby, {MainFaceNew::kExitPromptTag, NetEixtTip::kBackgroundTag,
                                                NetEixtTip::kCardCounterRowTag})) {
            if (engine::Node* expiry = row->getChildByTag(NetEixtTip::kCardCounterLabelTag)) {
                setLabelText(expiry, formatted("记牌器到期时间为%d天后", ServerNumbers::clampedTo<int>(info.noad_num)));
                // Laid out after the text is set, so that the row is arranged with the new label.
                NetEixtTip::layoutCardCounterRow(row);
            }
        }
        ShopLinks::call(ShopLinks::get().updateLobbyCoins, lobby);
        if (engine::Node* tips = lobby->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) {
            ShopLinks::call(ShopLinks::get().rebuildLoginTipsReward, tips);
        }
    }
    if (engine::Node* coins = childAt(onStage(MainFaceNormal::kTag), {MainFaceNormal::kTopBarTag, MainFaceNormal::kCoinLabelTag})) {
        setLabelText(coins, NetGameHelp::getcoinFormat(info.coin));
    }
}

void ShoppingFeelogic::handleSale(const MsgBuffer& frame) {
    Ans_S_ZJH_SERVER_SALE answer;
    if (!ReceivedMessage::parse(frame, answer, &Ans_S_ZJH_SERVER_SALE::has_sale_result,
                                &Ans_S_ZJH_SERVER_SALE::has_goods_id))
        return;
    // A refused sale changes nothing and shows no message.
    if (answer.sale_result() != E_QZ_SUCCESS) return;
    NetDataManagement* store = NetDataManagement::shareDateMange();
    // Points at the counter of the gift sold. It stays null for an unknown gift, and then neither
    // coins nor counts change.
    std::int32_t* count = nullptr;
    switch (answer.goods_id()) {
    case QZ_GIFT_TYPE_CAR:
        count = &store->carCount;
        break;
    case QZ_GIFT_TYPE_PLANE:
        count = &store->planeCount;
        break;
    case QZ_GIFT_TYPE_HOUSE:
        count = &store->houseCount;
        break;
    default:
        break;
    }
    // The coins are added to the local balance, since this handler takes no total from the answer.
    // A count of 0 stays 0.
    if (count) {
        _LOGININ_INFO& info = ownLoginInfo();
        info.coin = ServerNumbers::saturatingAdd(info.coin, answer.value());
        *count = *count < 1 ? 0 : *count - 1;
    }
    ShopLinks::call(ShopLinks::get().updateShop);
}

void ShoppingFeelogic::handleOrderInfo(const MsgBuffer& frame) {
    Ans_S_ZJH_SERVER_ORDERINFO answer;
    if (!ReceivedMessage::parse(frame, answer, &Ans_S_ZJH_SERVER_ORDERINFO::has_pay_order_id)) return;
    // Having an order id is enough: the order leaves both list and file and is not reported again.
    removefromfile(answer.pay_order_id());
}

void ShoppingFeelogic::handleShopInfo(const MsgBuffer& frame) {
    Ans_S_ZJH_SERVER_SHOPINFO answer;
    if (!ReceivedMessage::parse(frame, answer, &Ans_S_ZJH_SERVER_SHOPINFO::has_gift_car,
                                &Ans_S_ZJH_SERVER_SHOPINFO::has_gift_house, &Ans_S_ZJH_SERVER_SHOPINFO::has_gift_plane))
        return;
    NetDataManagement* store = NetDataManagement::shareDateMange();
    // These are totals that replace the local counts, correcting what handleSale has counted down
    // by itself.
    store->carCount = ServerNumbers::clampedTo<std::int32_t>(answer.gift_car());
    store->houseCount = ServerNumbers::clampedTo<std::int32_t>(answer.gift_house());
    store->planeCount = ServerNumbers::clampedTo<std::int32_t>(answer.gift_plane());
    const ShopLinks& links = ShopLinks::get();
    // The arguments go in the order cars, houses, planes; as all are ints, a swap would still
    // compile.
    ShopLinks::call(links.setPawnCounts, store->carCount, store->houseCount, store->planeCount);
    ShopLinks::call(links.updateShop);
}

void ShoppingFeelogic::handleBuyExt(const MsgBuffer& frame) {
    Ans_S_ZJH_SERVER_BUY_EXT answer;
    if (!ReceivedMessage::parse(frame, answer, &Ans_S_ZJH_SERVER_BUY_EXT::has_buy_result,
                                &Ans_S_ZJH_SERVER_BUY_EXT::has_goods_id, &Ans_S_ZJH_SERVER_BUY_EXT::has_current_num,
                                &Ans_S_ZJH_SERVER_BUY_EXT::has_current_ingot))
        return;
    if (answer.buy_result() != E_QZ_SUCCESS) return;
    _LOGININ_INFO& info = ownLoginInfo();
    NetDataManagement* store = NetDataManagement::shareDateMange();
    const std::int32_t oldIngot = info.ingot;
    const std::int32_t horns = ServerNumbers::clampedTo<std::int32_t>(answer.current_num());
    // current_num is the total of horns and replaces both copies of the count, whereas handleBuy
    // adds its value to hornCount.
    info.goods6 = horns;
    store->hornCount = horns;
    info.ingot = ServerNumbers::clampedTo<std::int32_t>(answer.current_ingot());
    ShopLinks::call(ShopLinks::get().updateChatHorn);
    ShopLinks::call(ShopLinks::get().updateRadioHorn);
    std::string text;
    if (answer.goods_id() == QZ_GOODS_BIG_HORN || answer.goods_id() == QZ_GOODS_INGAME_BIG_HORN) {
        text = formatted("购买大喇叭成功，剩余%d枚元宝", info.ingot);
    } else if (answer.goods_id() == QZ_GOODS_COIN_BIG_HORN) {
        text = formatted("购买大喇叭成功，剩余%d金币", info.coin);
    }
    if (!text.empty()) {
        tip_type = 0;
        showMessage(text);
    } else if (info.ingot != oldIngot) {
        showMessage(formatted("消耗了%d个元宝，获得了%d的大喇叭", ServerNumbers::saturatingSub(oldIngot, info.ingot), horns));
    }
}

// Reached from the failed recharge alert, which is the one given this object as delegate.
void ShoppingFeelogic::touchInSureButton(int tag) {
    if (tag != kFailedRechargeWithOffer) return;
    const ShopLinks& links = ShopLinks::get();
    // The table is asked first; its hub opens on top, so the game scene is not replaced.
    if (engine::Node* table = onStage(kTableTag)) {
        // One recharge screen over the table: a second failed recharge keeps the open one.
        if (!table->getChildByTag(ChargeScreen::kEmbeddedTag)) ShopLinks::call(links.openEmbeddedRechargeHub, table);
    } else if (onStage(MainFaceNew::kTag)) {
        // Clears the goods of the failed order; handleFeeResult treats a push with this code as a
        // plain ingot purchase.
        goods_id = kNoGoods;
        ShopLinks::call(links.openRechargeHub);
    }
}
