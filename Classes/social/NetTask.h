#pragma once

#include "engine/Layer.h"
#include "engine/TableView.h"
#include "widgets/ALertCustomNewDelegate.h"
#include "widgets/CoinDropAnimationDelegate.h"
#include "widgets/NetPublicDelegate.h"

#include <string>

class Ans_S_PDK_CLIENT_TASK_GET;
class Ans_S_ZJH_CLIENT_TASK_CHECK;

namespace engine {
class Scene;
}

// The task screen: 14 daily and 7 system tasks, one row each with its reward text and a
// button by the task's state in the last stored task-state answer (0 do the task, 1 claim,
// 2 claimed). Claims go out as 821; the answer updates the stored answer and the login
// record. Main thread.
class NetTask : public engine::Layer,
                public NetPublicDelegate,
                public engine::TableViewDataSource,
                public engine::TableViewDelegate,
                public CoinDropAnimationDelegate,
                public ALertCustomNewDelegate {
public:
    static constexpr int kDailyTasks = 14;
    static constexpr int kSystemTasks = 7;
    static constexpr int kFirstDailyTaskId = 8;  // E_DAY_TASK_0; system index i is id i + 1
    static constexpr int kLastTaskId = 21;
    static constexpr int kHeaderTag = 0;
    static constexpr int kTableTag = 1;
    static constexpr int kShowerTag = 100;
    static constexpr int kDailyRechargeAlertTag = 5;
    static constexpr int kSystemRechargeAlertTag = 4;
    static constexpr int kButtonMenuTag = 10;
    static constexpr float kSlideSeconds = 0.5f;

    // Null when initialisation fails. Built from the stored answer.
    static NetTask* create();
    // Stores the answer and returns a new scene holding a new task screen.
    static engine::Scene* scene(const Ans_S_ZJH_CLIENT_TASK_CHECK& answer);
    // The last stored task-state answer.
    static const Ans_S_ZJH_CLIENT_TASK_CHECK& storedAnswer();
    // State of a daily (0-13) or system (0-6) task in the stored answer; -1 when the answer
    // carries no such entry.
    static int dayState(int index);
    static int systemState(int index);

    // How a claim answer (821) turned out.
    enum class ClaimResult { Ignored, Failed, AlreadyClaimed, Faulty, Granted };
    // Applies a claim answer to the stored answer and the login record: state 2 for the task
    // on 104 and on a grant, a grant also adds its coins and vouchers. `text` gets the alert
    // text ("已领取", "领取失败", "领取出错" or the reward message). A task id outside 1-21 is
    // ignored and changes nothing.
    static ClaimResult applyClaim(const Ans_S_PDK_CLIENT_TASK_GET& answer, std::string& text);
    // Sends the claim (821) of a task id.
    static void SendTaskMessage(int taskId);

    // Row texts (GBK) of a daily or system task from the login record's reward tables.
    static std::string getDaytaskMarkword(int index);
    static std::string getSystemtaskMarkword(int index);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;

    void onBackMenu() override;
    void choseHeadMenu(int index) override;
    void choseSubHeadMenu(int) override {}

    engine::Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView*) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    void coinDropAnimationCallBack(int tag) override;
    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}

    int currentTab = 0;
    std::string rewardText;
    std::string dayTaskTexts[kDailyTasks];
    std::string systemTaskTexts[kSystemTasks];
    bool activityOpening = false;

private:
    NetTask() = default;
    void handleMessageLogin(engine::Ref* object);
    void rowButton(engine::Ref* sender);
    void doDayTask(int row);
    void doSystemTaskCoin(int row);
    void richRoom(int alertTag);
    void openFruitMachine();
    void openTournaments();
    void ActivitysOnTimerCallback(float);
    void reload();

    engine::TableView* taskTableView = nullptr;
};
