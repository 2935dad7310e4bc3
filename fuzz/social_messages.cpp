// The social pages (profile, friends, tasks, system news, the message centre and a chat, the
// friend search, the service page, the profile form), each opened on a record or answer with
// fields from the input, then fed the server's frames between taps and engine ticks.

#include <array>

#include "engine/Scene.h"
#include "net/CommandTable.h"
#include "social/AddFriendScene.h"
#include "social/NetAddFriend.h"
#include "social/NetChangeInfo.h"
#include "social/NetGameService.h"
#include "social/NetInfomation.h"
#include "social/NetLeaveInfo.h"
#include "social/NetOfflineNews.h"
#include "social/NetSysNews.h"
#include "social/NetTask.h"
#include "support/ScreenFuzz.h"
#include "ted.pb.h"

namespace {

using fuzzsupport::fuzzedMessage;

// feed() picks from this list by index, so listing a sub twice would double its share. The size
// has to follow the entries: a larger one still compiles and fills the rest with sub 0.
constexpr std::array<std::uint16_t, 20> kSocialSubs = {
    SubCmd::UserMessage,  SubCmd::SendGift,       SubCmd::FriendList,     SubCmd::Divorce,
    SubCmd::ModifyUserInfo, SubCmd::MyselfInfo,   SubCmd::TaskCheck,      SubCmd::TaskGet,
    SubCmd::SearchFriend, SubCmd::AddFriend,      SubCmd::DayVipGet,      SubCmd::DeleteFriend,
    SubCmd::FriendLeaveMsg, SubCmd::SystemLeaveMsg, SubCmd::ActivityBack, SubCmd::ContinueLoginDay,
    SubCmd::TableTaskGet, SubCmd::HornLine,       SubCmd::HornResult,     SubCmd::RankTodayCoin,
};

// A null page leaves the scene empty, and the frames are then fed to that.
engine::Scene* sceneWith(engine::Node* page) {
    engine::Scene* scene = engine::Scene::create();
    if (page != nullptr) scene->addChild(page);
    return scene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    fuzzsupport::ScreenFuzz client;
    // Case 0 hands no scene to show(), so one has to be running before the page opens. In the
    // other cases show() therefore replaces a scene and does not start the first one.
    client.show(engine::Scene::create());
    // An input with no bytes left yields the lowest value, so an empty input opens case 0. The
    // default stands for 8 alone; a new page needs both a case and a higher upper bound.
    switch (data.ConsumeIntegralInRange<int>(0, 8)) {
        case 0:
            NetInfomation::openFromAnswer(fuzzedMessage<Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO>(data),
                                          NetInfomation::kBackToLobby);
            // The other cases settle inside show(); this one has to do it itself before feed()
            // starts.
            client.settle();
            break;
        case 1: client.show(NetAddFriend::scene(fuzzedMessage<Ans_S_HOME_CLIENT_RQUEST_FRIEND>(data))); break;
        case 2: client.show(NetTask::scene(fuzzedMessage<Ans_S_ZJH_CLIENT_TASK_CHECK>(data))); break;
        case 3: client.show(NetSysNews::createScene(fuzzedMessage<Ans_S_PDK_SYSTEM_LEAVE_MSG>(data))); break;
        case 4: client.show(NetOfflineNews::createScene()); break;
        case 5: client.show(NetLeaveInfo::createScene(5001, "好友", 2, "0", 1, NetLeaveInfo::kBackToFriends)); break;
        case 6: client.show(sceneWith(AddFriendScene::create())); break;
        case 7: client.show(NetGameService::scene()); break;
        default: client.show(sceneWith(NetChangeInfo::create())); break;
    }
    client.feed(data, kSocialSubs);
    return 0;
}
