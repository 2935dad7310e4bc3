#pragma once

#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"
#include "Match.pb.h"

#include <cstdint>

namespace engine {
class Scene;
}
class MsgBuffer;

// The process-wide tournament state and the one observer of every tournament message. Never put
// on stage; created on first use, it observes "msg_rev_all" until shutdown on every screen and
// opens or refreshes the tournament screens whose static pointers say they are open.
class PlaygroundManage : public engine::Layer, public ALertCustomNewDelegate {
public:
    // The manager, created on first use (main thread).
    static PlaygroundManage* sharedPlayGroundManage();
    // The manager, or null; never creates one.
    static PlaygroundManage* existing();
    // Shutdown: frees the manager and its observer.
    static void endPlayGroundManage();

    void NetInfoCallBack(engine::Ref* object);

    // The match at `index` of the last match list; null outside the list.
    const QZMatchProto::MatchInfo* match(int index) const {
        return index >= 0 && index < matchInfo.match_info_size() ? &matchInfo.match_info(index) : nullptr;
    }
    // The chosen match; null while `selectIndex` lies outside the list (a sign-up state that
    // arrived before the list).
    const QZMatchProto::MatchInfo* chosenMatch() const { return match(selectIndex); }

    // The sure button of an error alert removes the open sign-up panel.
    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}

    QZMatchProto::Ans_S_GET_MATCH_INFO matchInfo;
    std::uint32_t applyCount = 0;
    std::uint32_t matchId = 0;
    std::uint32_t rank = 0;
    std::uint32_t roundNum = 0;
    std::uint32_t juCount = 0;
    std::int32_t integral = 0;
    std::uint32_t remainTable = 0;
    // Index of the chosen match (room id - 100).
    std::int32_t selectIndex = 0;

    ~PlaygroundManage() override;

private:
    PlaygroundManage() = default;
    bool init() override;

    void answerMatchList(const MsgBuffer& frame);
    void answerApplyState(const MsgBuffer& frame);
    void answerStandUp(const MsgBuffer& frame);
    void answerApply(const MsgBuffer& frame);
    void answerCancel(const MsgBuffer& frame);
    void answerStandings(const MsgBuffer& frame);
    void answerApplyCount(const MsgBuffer& frame);
    void answerMatchOver(const MsgBuffer& frame);
    void answerMatchStart(const MsgBuffer& frame);
    void answerFall(const MsgBuffer& frame);
    void answerWait(const MsgBuffer& frame);
    void answerSeating(const MsgBuffer& frame);
    void answerTaskCheck(const MsgBuffer& frame);
    void answerOnline(const MsgBuffer& frame);
    void showError(int sub);

    // Opens the sign-up panel, on a new list scene when no list is open.
    void openApplyPanel(bool signedUp);
    // The end-of-stage panel of the type, on a new list scene when no list is open.
    void showClosing(int type);
    // The chosen match's entry cost taken (-1) or given back (+1); nothing outside the list.
    void moveEntryCost(int sign);
};
