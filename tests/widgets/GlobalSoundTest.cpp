// Background music and effects honour the player's switches.
#include "widgets/Global.h"
#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "support/ClientHarness.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using testsupport::ClientHarness;

namespace {

// The switch store and the recording audio engine are singletons, so what one step leaves in them
// is seen by the next. The tests clear the call list or reset a flag wherever that would blur a
// count.
class GlobalSound : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetProcessState(); }

    static NetDataManagement* store() { return NetDataManagement::shareDateMange(); }
    // Both flags are negative, true silences: setSwitches(false, true) means music on and effects
    // off.
    static void setSwitches(bool musicOff, bool effectsOff) {
        store()->musicOff = musicOff;
        store()->effectsOff = effectsOff;
    }
    static std::vector<engine::AudioCall> calls() { return engine::AudioEngine::getInstance()->calls(); }
    static std::size_t countOf(const std::string& name) {
        const auto all = calls();
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [&](const engine::AudioCall& call) { return call.name == name; }));
    }
    std::string logText() const {
        // Log lines may still wait in a buffer, so they are flushed before the file is read.
        flushLog();
        std::ifstream in(harness.writableDir() / "log.txt");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    ClientHarness harness;
};

}  // namespace

TEST_F(GlobalSound, MusicPlaysOnlyWhenSwitchedOn) {
    struct Case {
        bool musicOff;
        std::vector<engine::AudioCall> expected;
        bool started;
    };
    // The old music is stopped even with the switch off; in that case nothing follows and
    // musicStarted stays false.
    const std::vector<Case> cases = {
        {false,
         {{"stopBackgroundMusic", {}}, {"playBackgroundMusic", {"sound/public/background.ogg", "true"}}},
         true},
        {true, {{"stopBackgroundMusic", {}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.musicOff ? "music off" : "music on");
        engine::AudioEngine::getInstance()->clearCalls();
        // The first case leaves musicStarted true, which would otherwise carry over into the
        // second.
        store()->musicStarted = false;
        setSwitches(c.musicOff, false);
        Global::playMusic("sound/public/background.ogg", true);
        EXPECT_EQ(calls(), c.expected);
        EXPECT_EQ(store()->musicStarted, c.started);

        // Emptied again so that the stop made by playMusic is not counted. Pausing and stopping go
        // through whatever the music switch says.
        engine::AudioEngine::getInstance()->clearCalls();
        Global::pauseMusic();
        Global::resumeMusic();
        Global::stopMusic();
        EXPECT_EQ(countOf("pauseBackgroundMusic"), 1u);
        EXPECT_EQ(countOf("resumeBackgroundMusic"), c.musicOff ? 0u : 1u) << "resuming honours the switch";
        EXPECT_EQ(countOf("stopBackgroundMusic"), 1u);
    }
}

TEST_F(GlobalSound, EffectsHonourTheirSwitchAndAreLoggedEitherWay) {
    const std::string file = "sound/public/bomb.ogg";
    const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(file);

    Global::playEffect(file);
    ASSERT_EQ(countOf("playEffect"), 1u);
    // The engine receives the full path, while the log lines below carry the name as the caller
    // gave it.
    EXPECT_EQ(calls().back().arguments.front(), fullPath);

    setSwitches(false, true);
    Global::playEffect(file);
    // The count still includes the first call, so 1 means that the second did not reach the
    // engine.
    EXPECT_EQ(countOf("playEffect"), 1u) << "effects are off";

    const std::string log = logText();
    const std::string start = "playEffect start musicName = " + file + " 0";
    const std::string end = "playEffect end musicName = " + file + " 0";
    std::size_t starts = 0;
    std::size_t ends = 0;
    // Counts occurrences by searching on from one character past each hit. Two of each are
    // expected: one call with effects on and one with effects off.
    for (std::size_t at = log.find(start); at != std::string::npos; at = log.find(start, at + 1)) ++starts;
    for (std::size_t at = log.find(end); at != std::string::npos; at = log.find(end, at + 1)) ++ends;
    EXPECT_EQ(starts, 2u) << log;
    EXPECT_EQ(ends, 2u) << log;
}

TEST_F(GlobalSound, PreloadsTheTableSoundsAndShutdownResumesEverything) {
    Global::loadAllEffect();
    const auto all = calls();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), (engine::AudioCall{"preloadBackgroundMusic", {"sound/public/background.ogg"}}));
    // That makes 43 effects, which the samples below look up by full path; the background music
    // goes first and by its short name.
    EXPECT_EQ(countOf("preloadEffect"), 11u + 12u + 13u + 7u);
    const auto path = [](const std::string& name) {
        return engine::FileUtils::getInstance()->fullPathForFilename(name);
    };
    for (const char* name : {"sound/public/5second.ogg", "sound/woman/dui/1414.ogg",
                                    "sound/woman/single/15.ogg", "sound/woman/teshu/zadan.ogg"}) {
        EXPECT_NE(std::find(all.begin(), all.end(), engine::AudioCall{"preloadEffect", {path(name)}}), all.end())
            << name;
    }

    engine::AudioEngine::getInstance()->clearCalls();
    Global::removeAllEffect();
    // The whole list is compared, so shutdown makes these two calls in this order and no other.
    EXPECT_EQ(calls(), (std::vector<engine::AudioCall>{{"resumeBackgroundMusic", {}}, {"resumeAllEffects", {}}}));
}
