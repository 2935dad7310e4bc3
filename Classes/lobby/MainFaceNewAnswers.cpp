// The answers to the hub's own requests while it is on stage.

#include "lobby/MainFaceNew.h"
#include "lobby/MainFaceNewHelpers.h"

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "engine/Director.h"
#include "lobby/GlobalRadio.h"
#include "lobby/WinChargeAssist.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "social/NetAddFriend.h"
#include "social/NetInfomation.h"
#include "social/NetSysNews.h"
#include "social/NetTask.h"
#include "widgets/Alert.h"
#include "widgets/CoinDropAnimation.h"
#include "ted.pb.h"

#include <cstdio>

using namespace mainfacenew;

// Takes the server's answers while the lobby is on stage and sorts them by message type. Cases
// that read a body parse it first and return with nothing changed if that fails. They then write
// to the shared login record through a reference, before a shower starts, a label is refreshed or
// another scene takes over. The two reward cases only start a coin shower; their message and the
// new coin label follow in coinDropAnimationCallBack when it ends.
void MainFaceNew::NetInfoCallBack(engine::Ref* object) {
    const MsgBuffer* frame = &MsgBufferNotice::of(object);
    NetDataManagement* store = NetDataManagement::shareDateMange();
    _LOGININ_INFO& info = ownLoginInfo();
    switch (frame->m_type) {
    case SubCmd::OnlineCount: {
        Ans_GAME_ONLINE answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        // One call both stores the counts and returns the number to show.
        updateOnline(NetGameHelp::storeOnlineCounts(answer));
        break;
    }
    case SubCmd::ContinueLoginDay: {
        Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY answer;
        if (!ReceivedMessage::parse(*frame, answer, &Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY::has_resetprotect_result)) return;
        // Result 1 means already claimed and zero coins means failure; both only show an alert and
        // leave the record alone. These alerts have no delegate, so their buttons report to nobody
        // here.
        if (answer.resetprotect_result() == 1) {
            if (Alert* alert = Alert::createMessage("奖励已领取", -1, nullptr)) addChild(alert);
        } else if (answer.coin_number() == 0) {
            if (Alert* alert = Alert::createMessage("领取出错", -1, nullptr)) addChild(alert);
        } else {
            // This lowers the tips count by one and makes openLoginTips choose the day notice from
            // now on.
            info.day_task_login = 1;
            // The answer carries an amount to add; a saturating sum stops at the type's limit
            // instead of wrapping round.
            info.coin = ServerNumbers::saturatingAdd(info.coin, answer.coin_number());
            info.charge_num = ServerNumbers::saturatingAdd(info.charge_num, answer.charge_number());
            // Kept in the layer because the message text is made only after the shower, when this
            // answer is gone.
            loginRewardCoins = ServerNumbers::clampedTo<int>(answer.coin_number());
            loginRewardVouchers = ServerNumbers::clampedTo<int>(answer.charge_number());
            if (CoinDropAnimation* shower = CoinDropAnimation::create()) {
                shower->animationDelegate = this;
                addChild(shower, 100, kLoginRewardShowerTag);
            }
        }
        break;
    }
    case SubCmd::Heartbeat: {
        Ans_S_HOME_SERVER_LIVE answer;
        // An unset protobuf field reads as 0, so the presence accessor is passed along to tell a
        // missing count from a real zero.
        if (!ReceivedMessage::parse(*frame, answer, &Ans_S_HOME_SERVER_LIVE::has_online_count)) return;
        info.online_count = answer.online_count();
        break;
    }
    case SubCmd::ChargeDetail:
        replaceScene(WinChargeAssist::scene(), 0);
        break;
    case SubCmd::BankruptcyRelief: {
        Ans_S_PDK_GOBROKE answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        const int coin = ServerNumbers::clampedTo<int>(answer.coin());
        char text[256];
        std::snprintf(text, sizeof text, "您金币少于%d，系统第%d次给您补齐%d金币，今天还剩%d次.", coin,
                      ServerNumbers::clampedTo<int>(answer.countnum()), coin,
                      ServerNumbers::clampedTo<int>(ServerNumbers::saturatingSub(answer.countnummax(), answer.countnum())));
        if (Alert* alert = Alert::createMessage(text, kReliefAlertTag, this)) addChild(alert);
        // Assigned and not added, since the player is topped up to this amount: a balance of 300
        // with an answer of 1000 becomes 1000, not 1300.
        info.coin = coin;
        break;
    }
    case SubCmd::FriendList: {
        Ans_S_HOME_CLIENT_RQUEST_FRIEND answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        NetAddFriend* friends = NetAddFriend::create();
        if (friends) friends->setFrindInfo(answer);
        replaceScene(sceneWith(friends), 0);
        break;
    }
    case SubCmd::MyselfInfo: {
        Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        const S_ZJH_USER_INFO_NEW& other = answer.other_info();
        NetInfomation::storeGiftCounts(other);
        // These are whole balances, so they replace the record's values, unlike the reward
        // answers, which are added.
        info.coin = other.coins();
        info.charge_num = other.chargenum();
        info.ingot = other.base_info().ingot();
        NetInfomation* profile = NetInfomation::create();
        if (profile) {
            profile->setMyinfo(NetGameHelp::saveMyinfo(answer), true);
            profile->backTarget = 1;
        }
        replaceScene(sceneWith(profile), 0);
        break;
    }
    case SubCmd::TaskCheck: {
        Ans_S_ZJH_CLIENT_TASK_CHECK answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        replaceScene(NetTask::scene(answer), 0);
        break;
    }
    case SubCmd::DayVipGet: {
        Ans_S_DAY_VIPGET answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        // Leaving before vip_get_coin is set keeps the reward counted as open in the tips badge.
        if (answer.coin() == 0) {
            if (Alert* alert = Alert::createMessage("领取出错", -1, nullptr)) addChild(alert);
            break;
        }
        vipRewardCoins = ServerNumbers::clampedTo<int>(answer.coin());
        info.coin = ServerNumbers::saturatingAdd(info.coin, answer.coin());
        info.vip_get_coin = true;
        if (CoinDropAnimation* shower = CoinDropAnimation::create()) {
            shower->animationDelegate = this;
            addChild(shower, 100, kVipRewardShowerTag);
        }
        break;
    }
    case SubCmd::SystemLeaveMsg: {
        Ans_S_PDK_SYSTEM_LEAVE_MSG answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        // Cleared before leaving, so a lobby built afterwards starts without the unread badge.
        info.sys_msg_num = 0;
        engine::Director::getInstance()->replaceScene(NetSysNews::createScene(answer));
        break;
    }
    case SubCmd::ActivityBack: {
        Ans_EXCHANGE_ACTIVITY_BACK answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        info.charge_num = ServerNumbers::clampedTo<std::uint32_t>(answer.chargenum());
        info.coin = ServerNumbers::clampedTo<std::int32_t>(answer.coinnum());
        info.noad_num = answer.cheat_days();
        info.ingot = ServerNumbers::clampedTo<std::int32_t>(answer.ingot());
        info.goods6 = ServerNumbers::clampedTo<std::int32_t>(answer.loadspeaker());
        // The horn count exists in both the record and the store; both are set before
        // GlobalRadio::updateinfo runs.
        store->hornCount = info.goods6;
        updateRoomAndMycoin();
        GlobalRadio::updateinfo();
        break;
    }
    default:
        break;
    }
}
