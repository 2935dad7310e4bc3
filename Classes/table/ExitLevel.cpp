/*
 * Puts a dimmed modal prompt over the table and acts as the delegate of the Alert it contains. One
 * button tears the connection down and goes to the login scene, the other ends the application,
 * and closing returns the back key to the table.
 */
#include "table/ExitLevel.h"

#include "account/NetGameLogon.h"
#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "net/BSDSocketTest.h"
#include "net/HeartbeatPacket.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/LayerHeightPriority.h"

#include <new>

namespace {
constexpr int kPriority = 27;
}

ExitLevel* ExitLevel::create(engine::Layer* table) {
    auto* prompt = new (std::nothrow) ExitLevel();
    if (prompt && prompt->init(table)) {
        prompt->autorelease();
        return prompt;
    }
    delete prompt;
    return nullptr;
}

bool ExitLevel::init(engine::Layer* table) {
    if (!engine::Layer::init()) return false;
    table_ = table;
    nPriority = kPriority;
    addChild(LayerHeightPriority::ShieldButton());
    addChild(engine::LayerColor::create(engine::Color4B{0, 0, 0, 127}));
    Alert* alert = Alert::create();
    if (!alert) return false;
    // The alert is set up completely, delegate included, before bulidTheAlert() is called. Its
    // touch priority is -27 - 128 = -155.
    alert->buttonMode = 3;
    alert->setSureTile("重新登录");
    alert->setCancelText("退出游戏");
    alert->setTitle("退出提示");
    alert->setContent("确定要退出游戏吗？游戏未结束系统将为您自动托管。");
    alert->setCloseItemPath("gameOver/close.png", "gameOver/close.png");
    alert->touchPriority = -kPriority - 128;
    alert->alertDelegate = this;
    alert->bulidTheAlert();
    addChild(alert);
    setKeypadEnabled(true);
    return true;
}

void ExitLevel::touchInSureButton(int) {
    Global::stopMusic();
    gameData::sharedGameData()->logonShowing = false;
    NetDataManagement::shareDateMange()->isLoggedIn = false;
    // The heartbeat ends before the socket thread, and the thread before the socket instance is
    // released, so neither is still running on a connection that is gone. The scene changes last.
    HeartbeatPacket::endHeartbeatPacket();
    BSDSocketTest::EndThread();
    BSDSocketTest::GetSocketInstanceEND();
    engine::Director::getInstance()->replaceScene(NetGameLogon::scene());
}

void ExitLevel::touchInCanleButton(int) { engine::Director::getInstance()->end(); }

void ExitLevel::closeMyself() {
    // Called from inside the alert's button or the key dispatch: live until the call returns.
    engine::RefPtr<ExitLevel> keep(this);
    // The table's keys come back before the removal, since removeFromParent() may drop the last
    // reference besides `keep`.
    if (table_) table_->setKeypadEnabled(true);
    removeFromParent();
}
