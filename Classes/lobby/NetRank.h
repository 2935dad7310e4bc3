#pragma once

#include "engine/Layer.h"
#include "widgets/NetPublicDelegate.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Ref;
class ScrollView;
}  // namespace engine

// The rankings screen: four kinds of list (coins, phone vouchers, win rate, tournament
// champions), each for today or all time, the player's own place in a strip above the list and
// a button that takes the player to play.
class NetRank : public engine::Layer, public NetPublicDelegate {
public:
    static constexpr int kHeaderTag = 0;
    static constexpr int kStripTag = 1;
    static constexpr int kPlaceTag = 2;
    static constexpr int kNameTag = 3;
    static constexpr int kCaptionTag = 4;
    static constexpr int kValueTag = 5;
    static constexpr int kGoMenuTag = 6;
    static constexpr int kSpinnerTag = 8;
    static constexpr int kHintTag = 9;
    static constexpr int kWinRate = 2;
    static constexpr int kMatches = 3;

    // One answer as shown: the own place and value, and the rows' names and values.
    struct Ranking {
        unsigned place = 0;
        std::string ownValue;
        std::vector<std::pair<std::string, std::string>> rows;
    };

    // Null when initialisation fails; sends the first request (today's coins).
    static NetRank* create();
    bool init() override;

    // The sub of a list: 812 + 2 x type + scope.
    static int subOf(int type, int scope) { return 812 + 2 * type + scope; }

    void reqTheRankType();
    void handleMessageLogin(engine::Ref* object);
    void goMatch(engine::Ref* sender);
    engine::Node* rowContainer() const { return container; }

    void onBackMenu() override;
    void choseHeadMenu(int index) override;
    void choseSubHeadMenu(int index) override;
    void keyBackClicked() override { onBackMenu(); }
    void onEnter() override;
    void onExit() override;

    int rankType = 0;
    int rankScope = 0;

private:
    NetRank() = default;
    void updateMyInfoRank(const Ranking& ranking);
    void createDetailView(const Ranking& ranking);

    engine::ScrollView* rankListView = nullptr;
    engine::Layer* container = nullptr;
    engine::Node* strip = nullptr;
};
