#pragma once

#include "core/NetDataManagement.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNew.h"
#include "shop/ChargeFirst.h"
#include "support/FakeGameServer.h"
#include "support/LoggedInFixture.h"
#include "ted.pb.h"
#include "support/NodeSearch.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

// The logged-in client on its first lobby, with helpers to answer as the server and to find the
// lobby's widgets.
class LobbyFixture : public testsupport::LoggedInFixture {
protected:
    static _LOGININ_INFO& record() { return NetDataManagement::shareDateMange()->loginRecord.body; }

    MainFaceNew* lobby() const { return sceneLayerOf<MainFaceNew>(); }

    // Closes the tips popup of the first lobby (it takes every touch while open).
    void closeTips() {
        if (lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
        harness.advanceFrames(1);
    }

    // A new lobby on stage, built from the record as it is now.
    MainFaceNew* rebuildLobby() {
        engine::Director::getInstance()->replaceScene(MainFaceNew::createScene());
        harness.advanceFrames(2);
        return lobby();
    }

    // The server pushes one frame; the client delivers it.
    bool answer(std::uint16_t sub, const google::protobuf::MessageLite& message) {
        return server.send(testsupport::FakeGameServer::messageFrame(sub, 100, message)) && deliver(1);
    }

    // The server's answer to a purchase that succeeded (sub 401, main 106), no VIP; the client
    // delivers it.
    bool answerPurchase(E_QZ_GOODS_TYPE goods, int coins, int ingots, int value) {
        Ans_S_ZJH_SERVER_BUY bought;
        bought.set_buy_result(E_QZ_SUCCESS);
        bought.set_goods_id(goods);
        bought.set_current_coins(coins);
        bought.set_current_ingot(ingots);
        bought.set_value(value);
        bought.set_bill_num(0);
        bought.set_vip_level(0);
        bought.set_is_vip(0);
        bought.set_vip_date("");
        return server.send(testsupport::FakeGameServer::messageFrame(401, 106, bought)) && deliver(1);
    }

    // The first node showing this text (a label, UTF-8) or this picture (a sprite); null when none.
    engine::Node* find(const std::string& text) const { return harness.findByText(text); }
    bool tap(const std::string& text) { return harness.tap(find(text)); }

    // The sit-down request the loading scene sends once it has preloaded the table.
    std::optional<Req_S_PDK_HOME_USERDOWN> sitDown() {
        framesUntil([this] { return !server.framesWithSub(519).empty(); }, 300);
        return sent<Req_S_PDK_HOME_USERDOWN>(519);
    }

    std::string coinLabel() const {
        return testsupport::labelText(testsupport::atTagPath(lobby(), {MainFaceNew::kTopBarTag, MainFaceNew::kCoinLabelTag}));
    }
};
