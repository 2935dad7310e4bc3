#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    std::string name;
    std::vector<std::string> arguments;  // as texts: file names, "true"/"false", ids, volumes

    bool operator==(const AudioCall& other) const = default;
};

// Sound stand-in: plays nothing, keeps the music state and volumes, and records the calls in
// order (tests read and clear the record); of more than kKeptCalls calls since the last clear,
// at least the newest half stay. Main thread.
class AudioEngine {
public:
    static constexpr std::size_t kKeptCalls = 1024;

    static AudioEngine* getInstance();
    // Forgets state and record (tests).
    static void resetInstance();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True from a play until a stop, except while paused.
    bool isBackgroundMusicPlaying() const;
    // Volumes are kept within 0..1.
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // Effect ids start at 1 and are never reused within a run.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    AudioEngine() = default;
    void record(std::string name, std::vector<std::string> arguments = {});

    bool musicStarted_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned lastEffectId_ = 0;
    std::vector<AudioCall> calls_;
};

}  // namespace engine
