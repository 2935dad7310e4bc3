#pragma once

#include "engine/Layer.h"
#include "Match.pb.h"

#include <cstdint>

// The process-wide tournament state. Never put on stage; created on first use and freed at
// shutdown. It keeps the chosen match and the round.
class PlaygroundManage : public engine::Layer {
public:
    // The manager, created on first use (main thread).
    static PlaygroundManage* sharedPlayGroundManage();
    // The manager, or null; never creates one.
    static PlaygroundManage* existing();
    // Shutdown: frees the manager.
    static void endPlayGroundManage();

    // The match at `index` of the last match list; null outside the list.
    const QZMatchProto::MatchInfo* match(int index) const {
        return index >= 0 && index < matchInfo.match_info_size() ? &matchInfo.match_info(index) : nullptr;
    }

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
};
