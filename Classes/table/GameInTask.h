#pragma once

#include "engine/Layer.h"
#include "model/LoginRecord.h"

#include <array>
#include <string>

namespace engine {
class Sprite;
}
class GameRunning;

// The table's task panel: the day's play-count task to claim next, with its reward and progress,
// and the time reward box with its luck button. It swallows every touch; a touch that ends
// outside its panel closes it.
class GameInTask : public engine::Layer {
public:
    static constexpr int kTasks = 9;
    static constexpr int kPopupHeight = 15;
    // Task ids, names (GBK) and targets, in panel order.
    static const std::array<int, kTasks> kTaskIds;
    static const std::array<const char*, kTasks> kTaskNames;
    static const std::array<int, kTasks> kTargets;

    static GameInTask* create(GameRunning* table);
    // The index 0-8 of the task to show for these task states.
    static int chooseTask(const _LOGININ_INFO& record, bool vip);
    // "金币+%d", then ",+%d话费券" (or "+%d话费券" alone); GBK.
    static std::string rewardText(int coins, int vouchers);

    bool getTaskIsReceive(int taskId) const;
    bool getTaskIsFinish(int taskId) const;
    int shownTask() const { return shownTask_; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    GameInTask() = default;
    bool init(GameRunning* table);
    void addTimeOutCoin();
    void menuCallBack(engine::Ref* item);
    void close();
    std::uint32_t taskState(int taskId) const;

    std::array<int, kTasks> coinReward_{};
    std::array<int, kTasks> voucherReward_{};
    int handsPlayed_ = 0;
    int shownTask_ = -1;
    engine::Sprite* panel_ = nullptr;
    GameRunning* table_ = nullptr;
    _LOGININ_INFO record_;
};
