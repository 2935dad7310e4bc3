#pragma once

#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"

// The login tips popup: the free-rewards tab (VIP daily coins or the VIP offer, the
// consecutive-login reward, the play-to-win tile, the current activity) and the daily notice.
// It sends the claims; the owning screen handles the answers.
class NetLogonTip : public engine::Layer, public ALertCustomNewDelegate {
public:
    enum TABLE { FreeReward = 0, DayNotice = 1 };

    static constexpr int kFreeRewardTag = 0;
    static constexpr int kDayNoticeTag = 1;
    static constexpr int kFreeTabTag = 2;
    static constexpr int kNoticeTabTag = 3;
    static constexpr int kTouchPriority = -138;
    static constexpr int kNoCoinsAlertTag = 100;

    // Null when initialisation fails.
    static NetLogonTip* create();
    bool init() override;

    // 0 the free rewards, 1 the daily notice; other values do nothing.
    void SetType(TABLE type);
    // Rebuild a tab from the login record while it is the one shown; nothing when its container
    // is missing.
    void buildfreeReward();
    void buildDayNatice();

    // The reward coins the coin tile shows: today's while untaken, tomorrow's once taken.
    static int rewardCoins(int continuePlayDays, bool taken);

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int tag) override;
    void closeMyself() override {}

    // The tab whose touch rectangle holds the point (FreeReward or DayNotice); -1 for none.
    int tabAt(engine::Vec2 point) const;

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    int currentTab = FreeReward;
    bool activityOpening = false;

private:
    NetLogonTip() = default;
    void buildBackgroud();
    void choseTab(int tab);
    void closePopup(engine::Ref*);
    void vipGet(engine::Ref*);
    void everydayGetCoin(engine::Ref*);
    void getcoinFromServer(engine::Ref*);
    void bugTheVip(engine::Ref*);
    void makeTask(engine::Ref*);
    void makeActivity(engine::Ref*);
    void ActivitysOnTimerCallback(float);
};
