/*
 * Turns the login record into a query text and passes it to the host app, where two numbers tell
 * the activity page from the exchange page. Both openers run prepareHandOver before the host call.
 * When a page closes, pageClosed sends the user id to the server.
 */
#include "lobby/ActivityHandOver.h"

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/gameData.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "widgets/Global.h"
#include "ted.pb.h"

namespace {

constexpr const char* kActivityMethod = "startActivitysAndExchange";

// Steps both forms share before the host is called: the host page is in front, the textures go
// and the sounds are reloaded.
void prepareHandOver() {
    gameData::sharedGameData()->isInTwoPage = true;
    engine::TextureCache::getInstance()->removeAllTextures();
    Global::loadAllEffect();
}

std::string emptyQuery() {
    _ACTIVITYS_INFO info;
    return ActivityHandOver::queryText(info);
}

}  // namespace

namespace ActivityHandOver {

std::string queryText(_ACTIVITYS_INFO& info) {
    const _LOGININ_INFO& record = NetDataManagement::shareDateMange()->loginRecord.body;
    info.user_id = std::to_string(record.user_id);
    info.vip_level = std::to_string(record.vip_level);
    info.charge_num = std::to_string(record.charge_num);
    info.continue_play_days = std::to_string(record.continue_play_days);
    // %22 is an encoded double quote. User 7 with charge 20, level 3 and 5 days gives
    // user_id=7&charge_num=20&api={%22vip_level%22:%223%22,%22continue_play_days%22:%225%22.
    return "user_id=" + info.user_id + "&charge_num=" + info.charge_num + "&api={%22vip_level%22:%22" +
           info.vip_level + "%22,%22continue_play_days%22:%22" + info.continue_play_days + "%22";
}

void openActivityPage() {
    NetDataManagement* store = NetDataManagement::shareDateMange();
    // The key is the bare user id, so accounts on one device keep separate flags.
    engine::SettingsStore::getInstance()->setBoolForKey(std::to_string(store->loginRecord.body.user_id), true);
    store->activityNoticeChanged = false;
    prepareHandOver();
    NetGameHelp::saveTheScreenWitnJni(emptyQuery(), 1, 0, kActivityMethod);
}

void openExchangePage() {
    prepareHandOver();
    NetGameHelp::saveTheScreenWitnJni(emptyQuery(), 2, 1, kActivityMethod);
}

void pageClosed() {
    Req_EXCHANGE_ACTIVITY_BACK request;
    request.set_userid(NetDataManagement::shareDateMange()->loginRecord.body.user_id);
    BSDSocketTest::sendMsg(SubCmd::ActivityBack, CommandTable::requestMain(SubCmd::ActivityBack), &request);
}

}  // namespace ActivityHandOver
