#pragma once

#include "engine/Layer.h"
#include "table/CardCounter.h"
#include "table/HintEngine.h"
#include "table/LoadingDelegate.h"
#include "table/TableRobots.h"
#include "table/TimeRewardBox.h"
#include "widgets/ALertCustomNewDelegate.h"
#include "widgets/CoinDropAnimationDelegate.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Ans_S_PDK_GOBROKE;
class Ans_S_PDK_HOME_USERDOWN;
class S_PDK_VIEWUSERINFOFORBREAK;

namespace engine {
class LabelAtlas;
class LabelTTF;
class MenuItem;
class Scene;
class Sprite;
}  // namespace engine
class CountDown;
class GameOverLayer;
class NoAd;
class playerInfo;


// The table: the local player's seat at a three-seat table, the other seats, the hand, the
// turn flow with the automatic pass and trusteeship, the buttons, the table protocol, the turn
// clock and the hand result. Always the child 1001 of its scene; on stage it observes
// "msg_rev_all" and marks the table on stage for the session. Its definitions are in the
// GameRunning<concern>.cpp files (stage, states, turns, seats, hand, buttons, protocol, effects,
// panels).
class GameRunning : public engine::Layer,
                    public HintEngine,
                    public LoadingDelegate,
                    public ALertCustomNewDelegate,
                    public CoinDropAnimationDelegate {
public:
    static constexpr int kTag = 1001;
    // Fixed children.
    enum Child {
        kToolbarMenu = 1,
        kStandUpAlert = 2,
        kTrusteeShade = 3,
        kTrusteeMenu = 4,
        kModal = 7,
        kShopMenu = 8,
        kPrepareMenu = 13,
        kChangeTableItem = 14,
        kBidMenu = 21,
        kPlayMenu = 22,
        kPassItem = 23,
        kReselectItem = 24,
        kHintItem = 25,
        kDoubleMenu = 26,
        kSeatClock = 30,  // + view id
        kSign = 39,
        kWelcome = 40,
        kGift = 41,
        kGiftSure = 41,
        kNotice = 42,
        kHelp = 43,
        kSettings = 44,
        kReadyMark = 47,  // + view id
        kTaskMenu = 36,
        kTaskButton = 35,
        kTaskBadge = 37,
        kTaskBadgeCount = 38,
        kShopItem = 7,
        kTimeBoxItem = 33,
        kCardCounterItem = 10,
        kGiftFlight = 88,  // a flying egg; 89 a flying kiss
    };
    static constexpr int kCoinShowerZ = 109;
    static constexpr int kResultPanelZ = 103;
    static constexpr float kTick = 0.1f;
    static constexpr float kAutoPassPace = 1.5f;
    static constexpr float kReadyTimeout = 21;
    static constexpr float kResultTimeout = 12;
    static constexpr float kOverPause = 3.5f;
    static constexpr int kSignSeconds = 8;
    static constexpr int kBidSeconds = 10;

    GameRunning();
    ~GameRunning() override;
    static GameRunning* create();
    // A new scene holding a new table layer (tag 1001); null when either cannot be made.
    static engine::Scene* scene();
    // A new scene holding a table built from a reconnect snapshot; the scene alone when the
    // table cannot be built, null when the scene cannot be made.
    static engine::Scene* sceneWithReconnection(const S_PDK_VIEWUSERINFOFORBREAK& snapshot);
    static GameRunning* createWithReconnection(const S_PDK_VIEWUSERINFOFORBREAK& snapshot);
    bool initWithReconnection(const S_PDK_VIEWUSERINFOFORBREAK& snapshot);
    // The running table rebuilt in place from a snapshot that arrived during a reconnection.
    static void rebuildTable(const S_PDK_VIEWUSERINFOFORBREAK& snapshot);
    // The running scene's table layer, or null.
    static GameRunning* running();

    // The seating answer (sub 519): doubling cap, time-box steps, rooms and stakes, and the
    // players not yet seated (one record per user id; view ids outside 0-2 are ignored).
    static void takeSeating(const Ans_S_PDK_HOME_USERDOWN& answer);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void keyMenuClicked() override {}
    void touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    // LoadingDelegate: the table's 11 images.
    void loadingResource(engine::Ref* target, LoadedCallback loaded, int* count) override;

    // Alert answers.
    void touchInSureButton(int tag) override;
    void touchInCanleButton(int tag) override;
    void closeMyself() override {}
    void alertCallBack(int tag);

    // The button dispatcher; `sender` is a menu item (or a temporary one) with the tag.
    void menuCallback(engine::Ref* sender);
    void pressButton(int tag);

    // State machine.
    void setGameState(int state, bool restore = false);
    // Turn flow.
    void setNextPlayerToPlay(playerInfo* prev);
    int playCard(playerInfo* player, bool& singleRuleBroken);

    // Seats and display.
    playerInfo* getNextPlayer(const playerInfo* player) const;
    bool getNextPlayerIsIdentity(const playerInfo* player) const;
    void addUserUI(playerInfo* player);
    void addHandPoker(const _Poker& card, int n);
    void refreshUI();
    bool selectPoker(engine::Vec2 point, int mode);
    void chageHeadImageToTrusteeshipImage(playerInfo* player);

    // Read by tests and the benchmark.
    engine::Node* handNode() const { return handNode_; }
    int spacing() const { return spacing_; }
    int odds() const { return odds_; }
    bool canPlay() const { return canPlay_; }
    bool bidGrabbed() const { return bidGrabbed_; }
    int bidPassCount() const { return bidPassCount_; }
    int passCount() const { return passCount_; }
    playerInfo* deskPlayer() const { return deskPlayer_; }
    playerInfo* currentPlayer() const { return currentPlayer_; }
    CountDown* turnClock() const { return turnClock_; }
    GameOverLayer* resultPanel() const { return resultPanel_; }
    const std::array<int, 18>& playedCount() const { return cardCounter_.played(); }
    bool idleKicked() const { return idleKicked_; }
    bool changingTable() const { return changingTable_; }
    bool outOfRange() const { return outOfRange_; }
    int leaveReason() const { return leaveReason_; }
    // Played cards of the last play, in order, at a seat (its played-cards node's card sprites).
    static engine::Node* playedNode(const playerInfo* player);

    // The result panel: slides out, then what follows the hand.
    void removeGameOverLayer();

    // Effects around plays, bombs and gifts.
    void NetInfoPlayBomb(const std::array<int, 3>& seats, const std::array<int, 3>& shown, const std::array<int, 3>& paid);
    engine::Vec2 getPlayerPoint(int userId) const;
    // The gift's image; empty for a gift the table does not show.
    static std::string getGiftName(int gift);
    // The gift's price at this table (room 5's in a tournament); 0 for another gift.
    static int getNumWith(int gift);
    void gameRunningGiftAnimation(const std::string& image, engine::Vec2 from, engine::Vec2 to, int gift);

    // Seconds from `counted` to the next of the cumulative steps; 0 when none is left.
    static int secondsToNextStep(const std::array<std::int32_t, 5>& steps, int counted) {
        return TimeRewardBox::secondsToNextStep(steps, counted);
    }
    // The table's entries of the payment object's links.
    static void installShopLinks();
    // The time reward box: restart from `counted` seconds; the claim of the box or luck button.
    void chageiTimeOutCoin(int counted) { timeBox_.restart(counted); }
    void claimTimeBox();
    int timeBoxSecondsLeft() const { return timeBox_.secondsLeft(); }
    // The time box and luck button of the open task panel (null while it is closed).
    void setTimeBoxItems(engine::MenuItem* box, engine::MenuItem* luck) { timeBox_.setItems(box, luck); }
    engine::MenuItem* timeBoxItem() const { return timeBox_.box(); }
    engine::MenuItem* luckItem() const { return timeBox_.luck(); }
    // The count of claimable things on the task button.
    void updateGameInTaskUI();
    void updateGameInTaskState();

    // A coin shower ended: the reward text in an alert, then the own coins.
    void coinDropAnimationCallBack(int tag) override;
    // The own coins and ingots from the login record (the payment answers; the quick-buy popup).
    void updateMoneyUI();
    void QuickBuyCallBack(int value);

    // The card counter: opens, shows or hides the strip fed with `counters`.
    void addNoAd(const std::array<int, 18>& counters);
    // Played counts from the cards not yet played per face (18 bytes).
    void updateNoAd(const unsigned char* remaining) { cardCounter_.takeRemaining(remaining); }
    NoAd* cardCounterPanel() const { return cardCounter_.panel(); }

private:
    friend class GameOverLayer;
    friend class TableRobots;
    friend class TableRebuild;

    // Building.
    bool takeNewAccountFlag();
    bool buildTable();
    void initBackdrop();
    void addToolbar();
    void addTopLabels();
    void oneStartGame(int type);
    // Popups and effects.
    void addTimeBox();
    void setTimeBoxEnabled(bool enabled);
    void updateTimeOutCoin(float dt);
    void addShopButton();
    void addChatEntry();
    void chattest();
    void addPromptInfo(float dt);
    void addGameHelp();
    // Two log lines where a robot's lead was refused.
    void addTestAsp();
    void gameHelpTimer(float dt);
    void updateTime(float dt);
    void addGoBroke();
    void playCardEffects2(playerInfo* player, int type);
    void playCardSound(playerInfo* player, int type, int key);
    // A bomb payment beside the seat's head panel; `signWidth` of it lies left of its anchor.
    void placeBesidePanel(playerInfo* seat, engine::Node* payment, float signWidth);
    void moveCallFunc(engine::Node* box);
    void sCallFunc(engine::Node* node);
    void openQuickBuy(int dot, int type);
    void actionCallbackAddNoad();

    // State machine.
    void tableUpdate(float dt);
    void gameUpdate(float dt);
    void standAloneHandEnd();
    void gameNetworkDateUpdate(float dt);
    void leaveState(int state);
    void enterState(int state, bool restore);
    void endOfHandCounters();
    void cleanUpAfterHand();
    void initPrepareTimer();
    void freePrepareTimer();
    void prepareTimer(float dt);
    void prepareTimer2(float dt);
    void prepareTimer3();
    void initGameOverTimer();
    void freeGameOverTimer();
    void gameOverTimer(float dt);
    void addGameOverLayer();
    void actionCallback();
    void getLandlordPlayer();
    void showPoker2();
    void showPoker2Callback();
    void rundPokerData();

    // Turn flow.
    bool probeOwnPlay();
    // The seat passes: the pass count, its tip and voice, the turn to the next seat.
    void passTurn(playerInfo* seat);
    void autoPass();
    void aiPlayAllCard(playerInfo* player);
    void aiPlayAllCardTimer(float dt);
    void requestTrusteeship();
    void answerTrusteeship(engine::Ref* object);
    SeatState seatState(playerInfo* player);

    // Display.
    void addPrepareButton();
    void chagePrepareButton();
    void addBidSprite();
    void addDoubleSprite();
    void updateDoubleSprite();
    void addPlayCardSprite();
    void chagePlayCardButton();
    void addMessageTip(playerInfo* player, int mode, int tip);
    void addOffLineImage(playerInfo* player);
    void updatePokerNum();
    void updateUserMoneyUI(playerInfo* player);
    void updateUserScoreUI(playerInfo* player);
    void updateOddsLabel();
    void mysetOpacity(std::uint8_t opacity);
    void layOutOwnHand();
    void ShowPlayPoker(playerInfo* player, const _Poker& card, int index, bool twoRows);
    void playCardEffects(playerInfo* player, const PokerList& cards, int type, int key);
    void removeSeat(playerInfo* player);
    void removeSeatWidgets(playerInfo* player);
    void forgetSeat(playerInfo* player);
    void removeAllSeats();
    engine::Vec2 seatPosition(int viewId) const;
    bool isRightSeat(const playerInfo* player) const;

    // Buttons.
    void playPressed();
    void hintPressed();
    void passPressed();
    void reselectPressed();
    void lowerOwnCards(playerInfo* self);
    void doublePressed(int tag);
    void bidPressed(int tag);
    void sendReady();
    void sendStandUp();
    void sendSitDownAgain();
    void leaveTo(engine::Scene* scene);
    void openRoomPage(bool idleAlert);

    // Protocol.
    void NetInfoCallBack(engine::Ref* object);
    void answerReady(engine::Ref* object);
    void answerDeal(engine::Ref* object);
    void answerHandStart(engine::Ref* object);
    void answerDouble(engine::Ref* object);
    void answerPlay(engine::Ref* object);
    void answerHandResult(engine::Ref* object);
    void answerOffline(engine::Ref* object);
    void answerReconnected(engine::Ref* object);
    void answerSeating(engine::Ref* object);
    void answerStandUp(engine::Ref* object);
    void answerSeatLeft(engine::Ref* object);
    void answerChangedTable(engine::Ref* object);
    void answerSeatStoodUp(engine::Ref* object);
    void answerIdleStandUp(engine::Ref* object);
    void answerBomb(engine::Ref* object);
    void answerTimeCoin(engine::Ref* object);
    void answerRelief(engine::Ref* object);
    void answerCardCounter(engine::Ref* object);
    void answerTaskGet(engine::Ref* object);
    void answerGift(engine::Ref* object);
    void answerAddFriend(engine::Ref* object);

    playerInfo* seatByView(int viewId) const;
    playerInfo* seatByUser(int userId) const;
    playerInfo* own() const;

    float robotTimer_ = 1.5f;
    float stateTimer_ = 0.23f;
    PokerList dealQueue_;
    PokerList dealtCards_;
    playerInfo* deskPlayer_ = nullptr;
    engine::Node* handNode_ = nullptr;
    playerInfo* currentPlayer_ = nullptr;
    int odds_ = 1;
    int lowestScore_ = 10;
    int passCount_ = 0;
    bool canPlay_ = false;
    bool probing_ = false;
    CountDown* turnClock_ = nullptr;
    long long dealStart_ = 0;
    int leaveReason_ = 0;
    bool idleKicked_ = false;
    bool firstTurn_ = false;
    bool playStarted_ = false;
    bool outOfRange_ = false;
    bool changingTable_ = false;
    std::string rewardText_;
    bool headTapped_ = false;
    int dealPhase_ = 0;
    int spacing_ = 46;
    int bombSeat_ = -1;
    // The bid: a seat has called, so the others may grab; the seats that passed.
    bool bidGrabbed_ = false;
    int bidPassCount_ = 0;
    engine::Vec2 touchStart_{800, 480};
    bool touchInProgress_ = false;
    int tripleFan_ = 0;
    int kicker_ = 0;
    int runFan_ = 0;
    engine::Sprite* toolbar_ = nullptr;
    engine::LabelAtlas* clockLabel_ = nullptr;
    engine::LabelAtlas* oddsLabel_ = nullptr;
    engine::LabelAtlas* lowestLabel_ = nullptr;
    engine::LabelTTF* tournamentScoreLabel_ = nullptr;
    GameOverLayer* resultPanel_ = nullptr;
    TimeRewardBox timeBox_;
    CardCounter cardCounter_;
    std::unique_ptr<Ans_S_PDK_GOBROKE> goBrokeInfo_;  // the last relief answer
    bool reliefPending_ = false;
    TableRobots robots_{*this};
};
