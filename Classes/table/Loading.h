#pragma once

#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"

namespace engine {
class Scene;
}
class GameRunning;

// The scene between the lobby and a table. It shows the busy screen, preloads the table's
// images, then asks for a seat in the current room (target 1) or opens a tournament table at
// once (target 2). Received messages are held back while the table is being entered.
class Loading : public engine::Layer, public ALertCustomNewDelegate {
public:
    // Targets (eToScene).
    static constexpr int kToRoomTable = 1;
    static constexpr int kToTournamentTable = 2;
    static constexpr int kToNone = 5;
    static constexpr float kStartDelay = 0.8f;
    static constexpr float kResendInterval = 20;
    static constexpr int kResendsBeforeGivingUp = 3;

    static Loading* create(int target);
    // A new scene holding a new loading layer for `target`; the scene alone when the layer fails.
    static engine::Scene* scene(int target);
    ~Loading() override;

    using engine::Layer::init;
    bool init(int target);
    void onEnter() override;
    void onExit() override;

    // The refusal alert's button opens the room page.
    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}

    int target() const { return target_; }
    int loadCount() const { return loadCount_; }

private:
    void updateLoading(float dt);
    void LoadcallFun();
    void updateResendGame(float dt);
    void NetInfoCallBack(engine::Ref* object);
    void seated(engine::Ref* object);
    void snapshot(engine::Ref* object);
    void refused(const char* text);
    static void sendSitDown();
    void releaseDelegate();

    int target_ = kToNone;
    int previousTarget_ = kToNone;
    int loadCountMax_ = 0;
    int loadCount_ = 0;
    int resendCount_ = 0;
    GameRunning* currentDelegate_ = nullptr;  // a table layer constructed only to preload; owned
};
