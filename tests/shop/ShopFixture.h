#pragma once

#include "core/JavaCallbacks.h"
#include "core/NetDataManagement.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "net/TreatyAnalysis.h"
#include "shop/PendingOrders.h"
#include "shop/ShopLinks.h"
#include "shop/ShoppingFeelogic.h"
#include "support/LoggedInFixture.h"
#include "ted.pb.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace shoptest {

// A payment result as the host app reports it.
inline JavaCallbacks::PaymentResult payment(const std::string& orderId, const std::string& status = "0",
                                            const std::string& goodsCode = "022") {
    JavaCallbacks::PaymentResult result;
    result.status = status;
    result.orderId = orderId;
    result.payType = "100";
    result.goodsCode = goodsCode;
    result.goodsName = "VIP1";
    result.goodsItem = 1;
    result.unitPrice = 600;
    result.totalPrice = 600;
    result.cid = "c9";
    result.code = "37";
    return result;
}

// The same result from a thread of the host app's own, as the native entry gets it.
inline void reportFromHostThread(const JavaCallbacks::PaymentResult& result) {
    std::thread([result] { JavaCallbacks::paymentResult(result); }).join();
}

// A menu of `screen` over the whole window that counts its taps in `taps`.
inline void coverWithCountingMenu(engine::Node* screen, int& taps) {
    engine::MenuItem* cover = engine::MenuItem::create([&taps](engine::Ref*) { ++taps; });
    cover->setContentSize(engine::Size(800, 480));
    cover->setPosition(400, 240);
    engine::Menu* menu = engine::Menu::create({cover});
    menu->setPosition(0, 0);
    screen->addChild(menu, 50);
}

inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A logged-in client with a payment object of its own: the pending orders start from the
// (empty) writable directory and are forgotten afterwards.
class ShopFixture : public testsupport::LoggedInFixture {
protected:
    // The payment object, the pending list and the links as in a fresh process, the session kept.
    static void resetShop() {
        ShoppingFeelogic::RemoveObject();
        ShoppingFeelogic::removepreinfoQueue();
        ShopLinks::get() = ShopLinks();
    }

    ShoppingFeelogic* fee() { return ShoppingFeelogic::GetFeeObject(); }
    NetDataManagement* store() { return NetDataManagement::shareDateMange(); }
    _LOGININ_INFO& record() { return store()->loginRecord.body; }

    // The server sends `message` under `sub`; it is delivered.
    bool push(std::uint16_t sub, const google::protobuf::MessageLite& message) {
        return server.send(testsupport::FakeGameServer::messageFrame(sub, 106, message)) && deliver();
    }
    bool pushRaw(std::uint16_t sub, const std::string& body) {
        return server.send(testsupport::FakeGameServer::frame(sub, 106, body)) && deliver();
    }
    // Reports from a host thread and runs frames until the main thread handled it.
    bool report(const JavaCallbacks::PaymentResult& result) {
        bool handled = false;
        JavaCallbacks::setPaymentResultHandler([&handled](const JavaCallbacks::PaymentResult& r) {
            ShoppingFeelogic::onPaymentResult(r);
            handled = true;
        });
        reportFromHostThread(result);
        const bool ok = framesUntil([&] { return handled; }, 100);
        JavaCallbacks::setPaymentResultHandler(&ShoppingFeelogic::onPaymentResult);
        return ok;
    }

    // The order reports the server received, oldest first.
    std::vector<Req_S_ZJH_SERVER_ORDERINFO> orderReports() const {
        std::vector<Req_S_ZJH_SERVER_ORDERINFO> reports;
        for (const auto& frame : server.framesWithSub(404)) {
            if (auto message = frame.message<Req_S_ZJH_SERVER_ORDERINFO>()) reports.push_back(*message);
        }
        return reports;
    }
    bool waitForReports(std::size_t count) {
        return testsupport::eventually([&] { return server.framesWithSub(404).size() >= count; });
    }
    std::vector<std::string> pendingIds() const {
        std::vector<std::string> ids;
        for (const PrechargeInfo& order : ShoppingFeelogic::getpreinfoQueue()) ids.push_back(order.pay_order_id);
        return ids;
    }
    std::filesystem::path file(const char* name) const { return harness.writableDir() / name; }
};

}  // namespace shoptest
