#pragma once

#include "engine/LayerColor.h"

namespace engine {
class LayerColor;
class Scene;
class ScrollView;
class Sprite;
}  // namespace engine

// The tournament list: a header with the player's head, name and coins, and a scrolling grid
// of match tiles built when the match list arrives. A tap checks the entry cost and whether the
// match is open and asks for a seat in the match's room; the tournament manager handles every
// answer.
class PlaygroundLayer : public engine::LayerColor {
public:
    static constexpr int kHeaderTag = 10;
    static constexpr int kCoinLabelTag = 11;
    static constexpr int kRefusalAlertTag = 12;
    static constexpr int kOnlineLabelTag = 13;
    static constexpr int kFirstRoom = 100;
    // Room ids stop at 110.
    static constexpr int kMaxTiles = 11;
    static constexpr float kRowHeight = 116;

    // The open list, or null.
    static PlaygroundLayer* pPlaygroundLayer;

    // The list layer alone; null when initialisation fails.
    static PlaygroundLayer* createLayer();
    // A new scene holding a new list.
    static engine::Scene* scene();
    ~PlaygroundLayer() override;

    // The loading indicator still turns: the tiles are not built yet.
    bool isLoading() const { return loadingSprite != nullptr; }
    // Builds the tiles from the manager's match list and asks for the online counts.
    void buildTiles();
    void updateDetailOnline();
    void updateMoneyUI();
    // A tap on tile `index`.
    void onClick(int index);
    // The back button.
    void menuCallback(engine::Ref* sender);
    void reqTheOnline(float);

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked() override;

    engine::ScrollView* getScrollView() const { return scrollView; }
    engine::LayerColor* getContainer() const { return container; }
    int getLevelNum() const { return levelNum; }

    // 1: opened from the task screen (its back asks for the task states).
    int fromTask = 0;

private:
    PlaygroundLayer();
    bool initLayer();
    void buildHeader();
    // The visible height the grid scrolls in.
    static float viewHeight();

    engine::ScrollView* scrollView = nullptr;
    engine::LayerColor* container = nullptr;
    int levelNum = 0;
    bool pressed = false;
    engine::Vec2 touchStart;
    int pressedIndex = -1;
    engine::Sprite* loadingSprite = nullptr;
};
