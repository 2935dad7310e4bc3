#pragma once

class GameRunning;
class playerInfo;

// The stand-alone game of a table: the two robot seats, the shuffle and the deal, the robots'
// moves in every state, the own seat's automatic pass and clock play, the local bomb payments
// and the local result rows. Every step does nothing unless the game state's stand-alone flag
// is set, but the own seat's bid clock, which rules at a networked table too. Main thread.
class TableRobots {
public:
    static constexpr float kStep = 1.5f;
    static constexpr float kBidStep = 2.0f;
    static constexpr int kBombCharge = 100;

    explicit TableRobots(GameRunning& table) : table_(table) {}

    // Robot seats for the seats 0-2 that are not the own one, unless more than two are seated.
    void initUserInfo();
    // The pack in dealing order into the game state's deck.
    void shuffle();
    // The deck dealt round the seats in player order, the test hands put in place, the own
    // cards queued for the deal display in shuffled order.
    void Deal();
    // One step of the robots (and of the own seat where the robots' rules act for it).
    void gameAI(float dt);
    // One robot move in the play state: the robot-mode choice, else the hint-mode one, else a pass.
    void AIPlayCard(playerInfo* robot);
    // The bomber takes bombCount x 100 coins from each other seat (at most all it has).
    void playCardBombEffect(playerInfo* bomber);
    // The result rows of a finished hand: each seat with cards left pays base stake x odds x cards
    // left (at most its coins) to the seat that went out.
    void settleHand();

private:
    void readyNextRobot(float dt);
    void declineDoubling(float dt);
    void bid(float dt);
    void robotBid(playerInfo* robot);
    // The own seat whose bid clock shows 0 passes.
    void ownBidClock();
    void ownBidTimedOut(playerInfo* self);
    void play(float dt);
    void ownClockPlay(playerInfo* self);
    bool tryPlay(playerInfo* seat, bool hintMode);
    void showPayment(playerInfo* seat, int amount);

    GameRunning& table_;
};
