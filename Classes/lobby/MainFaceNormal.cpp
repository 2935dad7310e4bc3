#include "lobby/MainFaceNormal.h"

#include "core/NetDataManagement.h"
#include "lobby/MainFaceNew.h"
#include "shop/ChargeFirst.h"
#include "widgets/Alert.h"

#include <new>

namespace {
constexpr int kRoomCount = 5;
}

MainFaceNormal* MainFaceNormal::create() {
    auto* layer = new (std::nothrow) MainFaceNormal();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void MainFaceNormal::showAlert(const char* text) {
    if (Alert* alert = Alert::createMessage(text, kReenterAlertTag, this, true)) addChild(alert);
}

void MainFaceNormal::gameNoMoneyBack(int room) {
    ChargeFirst::setEntryType(0);
    if (room < 0 || room >= kRoomCount) return;
    const auto& record = NetDataManagement::shareDateMange()->loginRecord.body;
    const long long coins = record.coin;
    if (coins < record.min_inroom_coin[room]) return;
    if (room < kRoomCount - 1 && coins > record.max_inroom_coin[room]) return;
    MainFaceNew::enterRoom(room);
}

void MainFaceNormal::touchInSureButton(int tag) {
    if (tag == kReenterAlertTag) MainFaceNew::enterCurrentRoom();
}
