/*
 * Checks the audio engine through the record it keeps of calls and through the music and volume
 * state it reports, so no sound has to be heard. Calls are logged in order as a name plus its
 * arguments turned to text, and calls() is compared with the full expected list. The engine is a
 * single shared instance, so the fixture resets it after a test to keep ids and state from leaking
 * into the next.
 */
#include "engine/AudioEngine.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::AudioCall;
using engine::AudioEngine;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetProcessState(); }
    void TearDown() override { AudioEngine::resetInstance(); }
    AudioEngine* audio = AudioEngine::getInstance();
};

TEST_F(AudioEngineTest, RecordsEveryCallWithItsArgumentsInOrder) {
    audio->preloadBackgroundMusic("sound/public/background.ogg");
    audio->preloadEffect("sound/public/bomb.ogg");
    audio->setBackgroundMusicVolume(0.5f);
    audio->playBackgroundMusic("sound/public/background.ogg", true);
    const unsigned first = audio->playEffect("sound/public/deal.ogg");
    const unsigned second = audio->playEffect("sound/public/alarm.ogg", true);
    audio->stopEffect(second);
    audio->pauseAllEffects();
    audio->resumeAllEffects();
    audio->stopAllEffects();
    audio->unloadEffect("sound/public/bomb.ogg");
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    // playEffect logs three values: the file, the loop flag and the id it returned. The flag
    // omitted for the first effect appears as "false". stopEffect logs the id it was given, so its
    // 2 refers to the alarm.
    EXPECT_EQ(audio->calls(), (std::vector<AudioCall>{
                                  {"preloadBackgroundMusic", {"sound/public/background.ogg"}},
                                  {"preloadEffect", {"sound/public/bomb.ogg"}},
                                  {"setBackgroundMusicVolume", {"0.5"}},
                                  {"playBackgroundMusic", {"sound/public/background.ogg", "true"}},
                                  {"playEffect", {"sound/public/deal.ogg", "false", "1"}},
                                  {"playEffect", {"sound/public/alarm.ogg", "true", "2"}},
                                  {"stopEffect", {"2"}},
                                  {"pauseAllEffects", {}},
                                  {"resumeAllEffects", {}},
                                  {"stopAllEffects", {}},
                                  {"unloadEffect", {"sound/public/bomb.ogg"}},
                              }));
    audio->clearCalls();
    EXPECT_TRUE(audio->calls().empty());
    EXPECT_EQ(audio->playEffect("sound/public/win.ogg"), 3u) << "ids are not reused after clearing the record";
}

TEST_F(AudioEngineTest, MusicStateFollowsPlayPauseResumeStop) {
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // With no music started, pause followed by resume must not count as playing; after a play the
    // same pair switches the state off and on.
    audio->pauseBackgroundMusic();
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "resume without a play starts nothing";
    audio->playBackgroundMusic("sound/public/background.ogg", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, VolumesStayWithinRange) {
    // Volumes are limited to the range 0 to 1, so 1.7 becomes 1 and -0.2 becomes 0. NaN compares
    // false with both limits, so a plain range check would let it through; here it must turn into
    // 0.
    const struct {
        float set;
        float kept;
    } cases[] = {{0.5f, 0.5f}, {1.7f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        audio->setBackgroundMusicVolume(c.set);
        audio->setEffectsVolume(c.set);
        EXPECT_EQ(audio->getBackgroundMusicVolume(), c.kept) << c.set;
        EXPECT_EQ(audio->getEffectsVolume(), c.kept) << c.set;
    }
}

}  // namespace
