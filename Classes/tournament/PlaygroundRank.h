#pragma once

#include "engine/LayerColor.h"
#include "Match.pb.h"

namespace engine {
class ScrollView;
}

// The standings popup the waiting panel asks for: rank, nickname and score of each player, in
// the server's order. It swallows every touch under it.
class PlaygroundRank : public engine::LayerColor {
public:
    static constexpr int kPopupHeight = 26;
    static constexpr int kBackTag = 0;
    static constexpr float kRowHeight = 50;

    // The open popup, or null.
    static PlaygroundRank* pPlaygroundRank;

    static PlaygroundRank* create(const QZMatchProto::Ans_S_GET_MATCH_RANK& answer);
    ~PlaygroundRank() override;

    void menuCallback(engine::Ref* sender);
    void keyBackClicked() override { removeFromParent(); }

    engine::ScrollView* getScrollView() const { return scrollView; }

private:
    PlaygroundRank();
    bool init(const QZMatchProto::Ans_S_GET_MATCH_RANK& answer);

    engine::ScrollView* scrollView = nullptr;
};
