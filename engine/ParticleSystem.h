#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace engine {

enum class ParticlePreset { Galaxy, Sun, Explosion };
enum class ParticlePositionType { Free, Relative, Grouped };

// A particle emitter that keeps its preset and parameters (nothing is simulated; the Renderer
// draws the emitter and a few dots).
// It is active from the start for `duration` seconds of engine time while on stage (a duration
// of kDurationInfinity emits for ever); with auto-remove on, it leaves its parent once it has
// stopped and its longest-living particle would be gone (duration + life + life variance).
class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;

    // The preset's parameters; `totalParticles` 0 keeps the preset's count.
    static ParticleSystem* create(ParticlePreset preset, unsigned totalParticles = 0);
    ~ParticleSystem() override;

    ParticlePreset getPreset() const { return preset_; }
    // Null keeps no texture; a missing image file leaves the texture unset (and logs).
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& fileName);
    Texture2D* getTexture() const { return texture_; }

    struct Parameters {
        unsigned totalParticles = 0;
        float duration = kDurationInfinity;
        float emissionRate = 0;
        float life = 0, lifeVar = 0;
        float speed = 0, speedVar = 0;
        float angle = 90, angleVar = 0;
        Vec2 gravity{};
        float radialAccel = 0, radialAccelVar = 0;
        float tangentialAccel = 0, tangentialAccelVar = 0;
        float startSize = 0, startSizeVar = 0;
        float endSize = 0, endSizeVar = 0;
        float startSpin = 0, startSpinVar = 0;
        float endSpin = 0, endSpinVar = 0;
        Vec2 posVar{};
        Color4F startColor{}, startColorVar{0, 0, 0, 0};
        Color4F endColor{}, endColorVar{0, 0, 0, 0};
        bool additiveBlending = false;
        ParticlePositionType positionType = ParticlePositionType::Free;
    };
    // The parameters, to read or to change.
    Parameters& parameters() { return parameters_; }
    const Parameters& parameters() const { return parameters_; }
    static Parameters presetParameters(ParticlePreset preset);

    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    bool isActive() const { return active_; }
    void stopSystem() { active_ = false; }
    void resetSystem();

    void onEnter() override;
    void update(float dt) override;

protected:
    ParticleSystem() = default;

private:
    ParticlePreset preset_ = ParticlePreset::Galaxy;
    Parameters parameters_;
    Texture2D* texture_ = nullptr;
    bool autoRemoveOnFinish_ = false;
    bool active_ = true;
    float elapsed_ = 0;
    float sinceStop_ = 0;
};

}  // namespace engine
