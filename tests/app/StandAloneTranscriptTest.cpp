#include "StandAloneTranscript.h"

#include "account/HelloWorld.h"
#include "support/TableFixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::TableFixture;

// The driver's transcript of a stand-alone hand, read from the running table frame by frame.
class StandAloneTranscriptTest : public TableFixture {
protected:
    std::ostringstream out;
    StandAloneTranscript transcript{1, false, out};

    bool observeUntil(const std::function<bool()>& condition, int maxFrames) {
        return framesUntil([&] {
            transcript.observe();
            return condition();
        }, maxFrames);
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);) all.push_back(line);
        return all;
    }
};

// The seat before the own seat leads its only card and goes out: that play ends the hand, and
// the own cards the table takes off the hand display then are no play of the own seat.
TEST_F(StandAloneTranscriptTest, AHandEndingWhileTheOwnSeatHoldsCardsShowsOnlyTheLastPlay) {
    harness.director().replaceScene(HelloWorld::scene());
    harness.advanceFrames(2);
    ASSERT_TRUE(observeUntil([] { return gameData::sharedGameData()->gameState.load() == g_s_deal; }, 30 * 30))
        << harness.dump();
    GameRunning* table = GameRunning::running();
    ASSERT_NE(table, nullptr);
    playerInfo* before = table->getNextPlayer(table->getNextPlayer(own()));
    playerInfo* after = table->getNextPlayer(own());
    after->hand.remove(_Poker(3, 3));
    before->hand = {_Poker(3, 3)};  // the three that leads
    ASSERT_TRUE(observeUntil([this] { return transcript.handsPlayed() == 1; }, 30 * 60)) << out.str();

    const std::vector<std::string> all = lines();
    ASSERT_EQ(all.size(), 7u) << out.str();
    EXPECT_EQ(all[0], std::string("pdk-client: ") + kTestDealNote);
    EXPECT_EQ(all[1], "hand 1");
    EXPECT_EQ(all[5], "  ss2 (seat 2): 3\u2666 (single)");
    EXPECT_NE(all[6].find("result: ss0 -110 (11 left, "), std::string::npos) << all[6];
}

}  // namespace
