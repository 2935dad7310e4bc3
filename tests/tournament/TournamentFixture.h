#pragma once

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNew.h"
#include "support/FakeGameServer.h"
#include "support/LoggedInFixture.h"
#include "support/NodeSearch.h"
#include "tournament/ApplyLayer.h"
#include "tournament/ClosingLayer.h"
#include "tournament/PlaygroundLayer.h"
#include "tournament/PlaygroundManage.h"
#include "tournament/PlaygroundRank.h"
#include "Match.pb.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Builders of the server's tournament frames, and searches through the screens' nodes.
struct TournamentKit {
    using Frame = testsupport::FakeGameServer;

    struct Prize {
        unsigned type;
        unsigned count;
    };
    // One match; each inner list is one prize tier.
    static QZMatchProto::MatchInfo match(const std::string& title, unsigned cost, unsigned costType = 1, bool open = true,
                                         std::initializer_list<std::initializer_list<Prize>> tiers = {},
                                         unsigned limit = 30) {
        QZMatchProto::MatchInfo info;
        info.set_match_lv(0);
        info.set_match_title(title);
        info.set_cost(cost);
        info.set_cost_type(costType);
        info.set_limit_user(limit);
        info.set_match_condition("满30人开赛");
        info.set_match_explain("三局两胜");
        info.set_isopen(open ? 1 : 0);
        for (const auto& tier : tiers) {
            QZMatchProto::AwardInfo* awards = info.add_award_info_list();
            for (const Prize& prize : tier) {
                QZMatchProto::Award* award = awards->add_award_info_list();
                award->set_type(prize.type);
                award->set_count(prize.count);
            }
        }
        return info;
    }
    static std::string matchList(const std::vector<QZMatchProto::MatchInfo>& matches) {
        QZMatchProto::Ans_S_GET_MATCH_INFO answer;
        for (const auto& info : matches) *answer.add_match_info() = info;
        return Frame::messageFrame(2001, 105, answer);
    }
    // Five matches: 0 "新手赛" (1,000 coins; tiers: 1st 5,000 coins + 10 vouchers, 2nd 2,000 coins +
    // 5 vouchers, 3rd 1,000 coins), 1 "话费赛" (10 vouchers), 2 "大奖赛" (65,000 coins), 3 "周末赛"
    // (closed, 999,999 coins), 4 "夜场赛" (closed, 100 coins).
    static std::vector<QZMatchProto::MatchInfo> fiveMatches() {
        return {match("新手赛", 1000, 1, true, {{{1, 5000}, {2, 10}}, {{1, 2000}, {2, 5}}, {{1, 1000}}}),
                match("话费赛", 10, 2), match("大奖赛", 65000), match("周末赛", 999999, 1, false),
                match("夜场赛", 100, 1, false)};
    }
    static std::string applyState(unsigned count, unsigned matchId, bool signedUp) {
        QZMatchProto::Ans_S_GET_APPLY_MATCH_INFO answer;
        answer.set_apply_count(count);
        answer.set_match_id(matchId);
        answer.set_is_apply(signedUp ? 1 : 0);
        return Frame::messageFrame(2002, 105, answer);
    }
    template <class M>
    static std::string countFrame(std::uint16_t sub, unsigned count) {
        M message;
        message.set_apply_count(count);
        return Frame::messageFrame(sub, 103, message);
    }
    static std::string waitInfo(unsigned rank, int score, unsigned tables) {
        QZMatchProto::MatchWaitInfo notice;
        notice.set_match_rank(rank);
        notice.set_integral(score);
        notice.set_remain_table(tables);
        return Frame::messageFrame(2019, 103, notice);
    }
    static std::string matchOver(unsigned rank) {
        QZMatchProto::NodifyMatchOver notice;
        notice.set_match_id(9);
        notice.set_rank(rank);
        return Frame::messageFrame(2010, 103, notice);
    }
    static std::string matchStart(unsigned matchId, unsigned round, unsigned hands, int score) {
        QZMatchProto::NodifyMatchStatrt notice;
        notice.set_match_id(matchId);
        notice.set_round_num(round);
        notice.set_jucount(hands);
        notice.set_integral(score);
        return Frame::messageFrame(2016, 103, notice);
    }
    static std::string fall(unsigned rank) {
        QZMatchProto::NodifyUserFall notice;
        notice.set_rank(rank);
        return Frame::messageFrame(2017, 103, notice);
    }
    static std::string standings(std::initializer_list<std::pair<std::string, int>> rows) {
        QZMatchProto::Ans_S_GET_MATCH_RANK answer;
        for (const auto& [name, score] : rows) {
            QZMatchProto::MatchRank* row = answer.add_match_rank();
            row->set_user_name(name);
            row->set_match_score(score);
        }
        return Frame::messageFrame(2006, 103, answer);
    }
    static std::string online(std::initializer_list<std::pair<unsigned, unsigned>> counts) {
        Ans_GAME_ONLINE answer;
        for (const auto& [room, count] : counts) {
            OnlineInfo* info = answer.add_online_info();
            info->set_ilevel(room);
            info->set_icount(count);
        }
        return Frame::messageFrame(29, 102, answer);
    }

    static _LOGININ_INFO& record() { return NetDataManagement::shareDateMange()->loginRecord.body; }
    static PlaygroundManage* manager() { return PlaygroundManage::sharedPlayGroundManage(); }
};

// The logged-in client on its lobby, with helpers to reach the tournament screens.
class TournamentFixture : public testsupport::LoggedInFixture, protected TournamentKit {
protected:
    PlaygroundLayer* list() const { return sceneLayerOf<PlaygroundLayer>(); }

    static std::string cmdResult(std::uint16_t sub, int result) {
        Ans_S_CmdResult answer;
        answer.set_iresult(result);
        return Frame::messageFrame(sub, 103, answer);
    }

    // The server pushes the frames; the client delivers each.
    void push(std::initializer_list<std::string> frames) {
        for (const std::string& frame : frames) {
            ASSERT_TRUE(server.send(frame));
            ASSERT_TRUE(deliver(1));
        }
    }
    // Runs frames until a scene change asked for has happened and its transition (if any) ended.
    void settle(double seconds = 0.6) { harness.advanceSeconds(seconds); }

    // The lobby's tournament button; the list after its slide.
    PlaygroundLayer* openList() {
        MainFaceNew* lobby = sceneLayerOf<MainFaceNew>();
        if (lobby && lobby->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
        harness.advanceFrames(1);
        if (!harness.tap(harness.findByText("mainfaceNew/bsc.png"))) return nullptr;
        harness.advanceFrames(1);
        settle();
        return list();
    }
    // The list with the five matches' tiles.
    PlaygroundLayer* openListWithMatches(const std::vector<QZMatchProto::MatchInfo>& matches = fiveMatches()) {
        PlaygroundLayer* shown = openList();
        if (shown == nullptr || !sent<QZMatchProto::Ans_S_GET_MATCH_INFO>(2001)) return nullptr;
        if (!server.send(matchList(matches)) || !deliver(1)) return nullptr;
        return shown->isLoading() ? nullptr : shown;
    }
    // A tap on a tile through the touch dispatcher.
    bool tapTile(int index) {
        PlaygroundLayer* shown = list();
        engine::Node* tile = shown && shown->getContainer() ? shown->getContainer()->getChildByTag(index) : nullptr;
        return harness.tap(tile);
    }
    // The tile's label with the tag.
    std::string tileText(int index, int tag) const {
        return testsupport::labelText(list()->getContainer()->getChildByTag(index), tag);
    }
    // The tile shows a label with this UTF-8 text.
    bool tileShows(int index, const std::string& text) const {
        return testsupport::childLabel(list()->getContainer()->getChildByTag(index), text) != nullptr;
    }
    // Signed-up players of the open sign-up panel as its digit label shows them.
    static std::string panelCount() {
        return ApplyLayer::pApplyLayer && ApplyLayer::pApplyLayer->getCountLabel()
                   ? ApplyLayer::pApplyLayer->getCountLabel()->getString()
                   : std::string();
    }
    // The list open on match 0 with the sign-up panel the server's 2002 opened.
    ApplyLayer* openPanel(unsigned count = 7, bool signedUp = false) {
        if (openListWithMatches() == nullptr || !tapTile(0)) return nullptr;
        if (!sent<Req_S_PDK_HOME_USERDOWN>(519)) return nullptr;
        if (!server.send(applyState(count, 9, signedUp)) || !deliver(1)) return nullptr;
        return ApplyLayer::pApplyLayer;
    }
    // Taps the first node at or under `root` that shows exactly the UTF-8 text (or picture).
    bool tapIn(engine::Node* root, const std::string& text) {
        return harness.tap(testsupport::withText(root, text));
    }
};
