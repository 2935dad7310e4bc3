#pragma once

#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"

#include <array>

namespace engine {
class LabelTTF;
}

// The room-selection page: five coin-room tiles with their online counts, entry minimums and
// base stakes; a tile runs the room entry with the page's constants.
class MainFaceNormal : public engine::Layer, public ALertCustomNewDelegate {
public:
    static constexpr int kTag = 8887;
    static constexpr int kTopBarTag = 2500;
    static constexpr int kCoinLabelTag = 20;
    static constexpr int kTilesMenuTag = 1000;
    static constexpr int kTileNormalTag = 101;
    static constexpr int kTilePressedTag = 102;
    static constexpr int kOnlineLabelTag = 100;
    static constexpr int kReenterAlertTag = 4;
    static constexpr int kRoomCount = 5;

    // Null when initialisation fails.
    static MainFaceNormal* create();
    bool init() override;

    // Every online label shows "%d人" of its room's count.
    void updateDetailOnline();
    void backMainface(engine::Ref*);
    void reqTheOnline(float);
    void bugCoinToGame(int kind);

    // An alert with the text, sure and cancel, tag 4; its sure enters the current room again.
    void showAlert(const char* text);
    // Sets the recharge hub's entry type to 0 and enters room 0-4 as its tile would; other rooms
    // do nothing.
    void gameNoMoneyBack(int room);

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override { backMainface(nullptr); }

private:
    MainFaceNormal() = default;
    void buildTopBar();
    void buildTile(int room);
    void reqTheOnlineNow(float);
    void NetInfoCallBack(engine::Ref* object);

    // Two per room: on the tile's normal and pressed image.
    std::array<engine::LabelTTF*, kRoomCount * 2> onlineLabels_{};
};
