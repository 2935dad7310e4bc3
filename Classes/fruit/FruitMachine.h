#pragma once

#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"

#include <cstdint>
#include <string>

namespace engine {
class Menu;
class MenuItem;
class Node;
class Ref;
class Scene;
}  // namespace engine
class trendsNum;
class Ans_S_FRUITMACHINE_SERVER_PLAY;

// Base bet and counts of one round.
struct cachebei {
    std::int32_t base = 0;
    std::int32_t counts[8] = {};
    void restore(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int baseBet);
};

// The fruit machine: bets on eight symbols at a base bet, a play request per round (410), the
// light running along the ring of 22 cells to the cell the server drew, the result panel and
// the win animation. The page observes "msg_rev_all" from its building until it leaves the
// stage. Main thread.
class FruitMachine : public engine::Layer, public ALertCustomNewDelegate {
public:
    static constexpr int kSceneTag = 44;
    static constexpr int kTag = 45;

    static constexpr int kBackToLobby = 0;
    static constexpr int kBackToTasks = 1;

    static constexpr int kCells = 22;
    static constexpr int kSymbols = 8;
    static constexpr int kMaxBets = 99;
    static constexpr int kVoucherCell = 18;
    static constexpr int kTouchPriority = -129;

    // Child tags.
    static constexpr int kStartTag = 8;
    static constexpr int kHelpTag = 9;
    static constexpr int kChargeTag = 10;
    static constexpr int kBackTag = 11;
    static constexpr int kFirstBaseTag = 12;
    static constexpr int kFirstCounterTag = 15;
    static constexpr int kCoinCounterTag = 23;
    static constexpr int kResultPanelTag = 24;
    static constexpr int kTotalBetLabelTag = 25;
    static constexpr int kBaseBetLabelTag = 26;
    static constexpr int kCentrePanelTag = 27;
    static constexpr int kConfirmTag = 28;
    static constexpr int kBetAgainTag = 29;
    static constexpr int kResultTextTag = 30;
    static constexpr int kResultDetailTag = 31;
    static constexpr int kMenuTag = 41;
    static constexpr int kWinMaskTag = 43;
    static constexpr int kStopMarkerTag = 1234;
    static constexpr int kBaseMarkerTag = 11111;

    // Alert tags.
    static constexpr int kHelpAlertTag = 33;
    static constexpr int kRechargeOfferTag = 34;
    static constexpr int kWaitAlertTag = 35;
    static constexpr int kNoBetsAlertTag = 36;
    static constexpr int kNoBetsAgainAlertTag = 37;
    static constexpr int kBuyCoinsAlertTag = 38;
    static constexpr int kNoChannelAlertTag = 39;

    // Null when initialisation fails.
    static FruitMachine* create();
    // A new scene (tag 44) holding a new page (tag 45) with this return target.
    static engine::Scene* scene(int returnTarget = kBackToLobby);
    // The coin counter of the page on stage rolls to the login record's coins over 4 s.
    static void updateui();

    // The base bet for a balance: 100 below 1,000, 1,000 below 10,000, else 10,000.
    static int baseBetFor(std::int64_t balance);
    // The client cell of a server position.
    static int cellOfPosition(int position);

    // What the charge button does with the carrier's answer for 6 yuan: pay `yuan` for the goods
    // `code`, nothing, or offer the other channels.
    enum class ChargeOffer { Pay, Nothing, OtherChannels };
    static ChargeOffer chargeOffer(int answer, int& yuan, std::string& code);

    // Cell names (GBK), multipliers and symbol codes (0 the empty cell).
    static const char* const cellNames[kCells];
    static const int cellMultipliers[kCells];
    static const int cellSymbols[kCells];
    // Cell centres.
    static engine::Vec2 position[kCells];

    ~FruitMachine() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int tag) override;
    void closeMyself() override {}

    void RegisterRadioLink();
    void UnregisterRadioLink();
    void NetMachineCallback(engine::Ref* object);

    // One step of the light.
    void TimerCall(float);

    std::int64_t balance = 0;
    std::int64_t savedBalance = 0;
    int baseBet = 100;
    int betCounts[kSymbols] = {};
    bool betsSent = false;
    bool waitingAnswer = false;
    bool spinning = false;
    int returnTarget = kBackToLobby;
    int currentCell = 0;
    int targetCell = 0;
    int stepCount = 0;
    int slowStartStep = 45;
    bool slowPhase = false;
    int winAmount = 0;
    int resultAmount = 0;
    cachebei lastRound;

private:
    FruitMachine() = default;

    void buildMenu();
    void buildBaseValues();
    void buildCounters();
    void betButton(engine::Ref* sender);
    void menuAction(engine::Ref* sender);
    void runAction(int tag);
    void placeBet(int symbol);
    void startPlay();
    void chooseBase(int base);
    void charge();
    void goBack();
    void sendPlay();
    void waitCheck(float);
    void networkCheck(float);
    void rechargeOffer(float);
    void showAlert(const char* text, int tag, bool offer = false, const char* title = nullptr);
    void startSpin(const Ans_S_FRUITMACHINE_SERVER_PLAY& answer);

    void playEnd();
    void displayResult();
    void displayCenter();
    void successAnimation(float);
    void animateCallback();
    void failAnination(float);
    void flahzhupos(int symbol, float interval);
    void action2(float);
    void startans2();
    void clearzhu();
    void resetzhu();
    void removedis();
    void betAgain();
    void removeWinMask();

    int totalBets() const;
    void showCount(int symbol);
    void showTotal();
    void moveBaseMarker();
    void showCoinsNow(std::int64_t coins);
    void rollCoins(std::int64_t coins, float seconds);
    engine::MenuItem* menuItem(int tag) const;
    trendsNum* coinCounter() const;

    // The light runs, a play answer is awaited or a bet-again is about to be sent.
    bool roundPending() const { return spinning || waitingAnswer || betAgainPending; }

    bool betAgainPending = false;
    bool observing = false;
    bool waitingTasks = false;
};
