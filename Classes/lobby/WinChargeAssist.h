#pragma once

#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"
#include "widgets/CoinDropAnimationDelegate.h"

#include <string>

namespace engine {
class Ref;
class Scene;
}  // namespace engine
class PullDownBar;

// The phone-credit assistant: the voucher count, seven rows of ways to earn vouchers (two daily
// tasks claimed here, five entries that lead elsewhere) and the exchange button. It observes
// "msg_rev_all" while on stage: claim answers (821), the activity answer (830) and, while its
// login-tips popup is open, that popup's reward answers (107, 826). Main thread.
class WinChargeAssist : public engine::Layer, public CoinDropAnimationDelegate, public ALertCustomNewDelegate {
public:
    static constexpr int kSceneTag = 109;
    static constexpr int kTag = 106;
    static constexpr int kRows = 7;
    static constexpr int kFirstRowTag = 101;  // row n carries tag 100 + n
    static constexpr int kCountLabelTag = 3;
    static constexpr int kExchangeTag = 5;
    static constexpr int kMenuTag = 104;
    static constexpr int kRowMenuTag = 105;
    static constexpr int kRowButtonTag = 103;
    static constexpr int kLoginTipsTag = 107;
    static constexpr int kRichRoomAlertTag = 108;
    static constexpr int kListTag = 110;
    static constexpr int kRichRoomCoins = 500000;
    static constexpr int kFruitTaskId = 8;
    static constexpr int kRichTaskId = 19;

    // Null when initialisation fails.
    static WinChargeAssist* create();
    // A new scene (tag 109) holding a new page (tag 106).
    static engine::Scene* scene();
    // Refreshes the page on stage; nothing when there is none.
    static void updatewinui();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;

    void coinDropAnimationCallBack(int tag) override;
    void touchInSureButton(int) override {}
    void touchInCanleButton(int) override {}
    void closeMyself() override {}

    // States of rows 1 to 7: 0 go, 1 claim, 2 done; other values show no button.
    int rowStates[kRows] = {};
    bool activityOpening = false;
    std::string rewardText;

private:
    WinChargeAssist() = default;
    engine::Node* buildRow(const std::string& title, const std::string& description, int row, int state);
    void refresh();
    void handleMessageLogin(engine::Ref* object);
    void rowButton(engine::Ref* sender);
    void backButton(engine::Ref*);
    void exchangeButton(engine::Ref*);
    void openActivity(bool exchange);
    void ActivitysOnTimerCallback(float);
    void enterRichRoom();
    void showReward(const std::string& text, int showerTag);

    PullDownBar* rowList = nullptr;
};
