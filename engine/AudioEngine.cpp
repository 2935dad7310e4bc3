/*
 * Keeps a model of the sound state and a log of calls, without producing sound. Public calls
 * update the flags, volumes or effect counter they concern and go through record(), which appends
 * a name and text arguments to calls_. Music state is two flags, started and paused, while effects
 * have no state beyond the last id given out.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

const char* flagText(bool flag) { return flag ? "true" : "false"; }

// The shortest text that reads back as the same float, whatever the locale: 0.5f gives "0.5" and
// 1.0f gives "1". to_chars writes no terminator, so the string is built from the range up to next.
std::string volumeText(float volume) {
    char buffer[32];
    const auto [next, error] = std::to_chars(buffer, buffer + sizeof buffer, volume);
    return error == std::errc() ? std::string(buffer, next) : std::string("0");
}

float clampedVolume(float volume) {
    // NaN has to be caught first, because its comparisons are all false and std::clamp would hand
    // it back unchanged.
    if (std::isnan(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

// Assigns over the static object instead of replacing it, so pointers from getInstance() stay
// valid. Effect numbering starts over too.
void AudioEngine::resetInstance() { *getInstance() = AudioEngine(); }

void AudioEngine::record(std::string name, std::vector<std::string> arguments) {
    // A long run keeps the newest calls only: the oldest half goes when the record is full.
    if (calls_.size() >= kKeptCalls)
        calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(kKeptCalls / 2));
    // With 1024 entries held, the next call drops the oldest 512 and leaves 513.
    calls_.push_back(AudioCall{std::move(name), std::move(arguments)});
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) { record("preloadBackgroundMusic", {file}); }

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic", {file, flagText(loop)});
    musicStarted_ = true;
    musicPaused_ = false;
}

void AudioEngine::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    musicStarted_ = false;
    musicPaused_ = false;
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // A pause without started music leaves no flag behind.
    if (musicStarted_) musicPaused_ = true;
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    musicPaused_ = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const { return musicStarted_ && !musicPaused_; }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampedVolume(volume);
    // Records the clamped value: a request for 1.5 is logged as "1".
    record("setBackgroundMusicVolume", {volumeText(musicVolume_)});
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    const unsigned id = ++lastEffectId_;
    record("playEffect", {file, flagText(loop), std::to_string(id)});
    return id;
}

void AudioEngine::stopEffect(unsigned id) { record("stopEffect", {std::to_string(id)}); }

void AudioEngine::stopAllEffects() { record("stopAllEffects"); }

void AudioEngine::pauseAllEffects() { record("pauseAllEffects"); }

void AudioEngine::resumeAllEffects() { record("resumeAllEffects"); }

void AudioEngine::preloadEffect(const std::string& file) { record("preloadEffect", {file}); }

void AudioEngine::unloadEffect(const std::string& file) { record("unloadEffect", {file}); }

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampedVolume(volume);
    record("setEffectsVolume", {volumeText(effectsVolume_)});
}

}  // namespace engine
