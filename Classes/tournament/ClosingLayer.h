#pragma once

#include "engine/Layer.h"

#include <cstddef>
#include <string>

namespace engine {
class LabelTTF;
class Menu;
class Node;
class Sprite;
}  // namespace engine

// The end-of-stage panel of a tournament: the result with the prizes of the player's rank
// (which it adds to the counters at once), the wait for the other tables, the elimination, and
// the match details that the sign-up panel opens.
class ClosingLayer : public engine::Layer {
public:
    // closing_type
    static constexpr int kResult = 0;
    static constexpr int kWaiting = 1;
    static constexpr int kEliminated = 2;
    static constexpr int kDetails = 3;

    static constexpr int kPopupHeight = 25;
    static constexpr int kCloseTag = 0;
    static constexpr int kShareTag = 2;
    static constexpr int kStandingsTag = 3;
    static constexpr float kStampDelay = 0.5f;
    static constexpr std::size_t kShareTextSize = 256;

    // The newest panel that still exists, or null.
    static ClosingLayer* pClosingLayer;

    // Null when the panel cannot be built.
    static ClosingLayer* create(int type);
    // The newest open panel is the waiting one.
    static bool waitingPanelOpen() { return pClosingLayer && pClosingLayer->type == kWaiting; }
    ~ClosingLayer() override;

    // Waiting panel only: score, rank over the signed-up players, tables still playing.
    void updateWaitUI();
    void menuCallback(engine::Ref* sender);
    // The result's stamp.
    void addAward(float);
    void keyBackClicked() override;

    // The share text (GBK) of the result: the match of the room the player is in and the rank.
    static std::string shareText();

    engine::Sprite* getAwardImage() const { return awardImage; }
    engine::LabelTTF* getScoreLabel() const { return scoreLabel; }
    engine::LabelTTF* getRankLabel() const { return rankLabel; }
    engine::LabelTTF* getTablesLabel() const { return tablesLabel; }

    int type = kResult;

private:
    ClosingLayer();
    bool init(int panelType);
    // The stamp's last step: the whole panel shakes.
    void shakePanel();
    void buildResult(engine::Menu* menu);
    void buildWaiting(engine::Menu* menu);
    void buildEliminated(engine::Menu* menu);
    void buildDetails(engine::Menu* menu);
    // The 671 x 375 panel of the waiting and eliminated forms at the centre of the screen.
    engine::Node* addPanel();
    void addCloseButton(engine::Menu* menu);

    engine::Sprite* awardImage = nullptr;
    engine::LabelTTF* scoreLabel = nullptr;
    engine::LabelTTF* rankLabel = nullptr;
    engine::LabelTTF* tablesLabel = nullptr;
};
