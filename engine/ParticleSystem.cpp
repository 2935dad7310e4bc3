/*
 * Holds the settings of a particle emitter and tracks its lifetime, without simulating particles.
 * create copies a preset into the emitter, onEnter starts the per-frame update, and update first
 * counts the emission time and then the time since the stop. With auto-remove on, the second count
 * decides when the emitter leaves its parent.
 */
#include "engine/ParticleSystem.h"

#include "engine/TextureCache.h"

namespace engine {

namespace {

using Parameters = ParticleSystem::Parameters;

// A slow swirl of blue-white sparks.
constexpr Parameters kGalaxy{.totalParticles = 200,
                             .life = 4, .lifeVar = 1,
                             .speed = 60, .speedVar = 10,
                             .angleVar = 360,
                             .radialAccel = -80,
                             .tangentialAccel = 80,
                             .startSize = 37, .startSizeVar = 10,
                             .startColor{0.12f, 0.25f, 0.76f, 1}, .startColorVar{0, 0, 0.2f, 0.1f},
                             .endColor{0, 0, 0, 1},
                             .additiveBlending = true};

// A flame pointing up.
constexpr Parameters kSun{.totalParticles = 350,
                          .life = 1, .lifeVar = 0.5f,
                          .speed = 20, .speedVar = 5,
                          .angleVar = 360,
                          .startSize = 30, .startSizeVar = 10,
                          .startColor{0.76f, 0.25f, 0.12f, 1},
                          .endColor{0, 0, 0, 1},
                          .additiveBlending = true};

// One burst in every direction.
constexpr Parameters kExplosion{.totalParticles = 700,
                                .duration = 0.1f,
                                .life = 5, .lifeVar = 2,
                                .speed = 70, .speedVar = 40,
                                .angleVar = 360,
                                .startSize = 15, .startSizeVar = 10,
                                .startColor{0.7f, 0.1f, 0.2f, 1}, .startColorVar{0.5f, 0.5f, 0.5f, 0},
                                .endColor{0.5f, 0.5f, 0.5f, 0}, .endColorVar{0.5f, 0.5f, 0.5f, 0}};

}  // namespace

ParticleSystem::Parameters ParticleSystem::presetParameters(ParticlePreset preset) {
    Parameters p = kGalaxy;
    switch (preset) {
        case ParticlePreset::Galaxy: break;
        case ParticlePreset::Sun: p = kSun; break;
        case ParticlePreset::Explosion: p = kExplosion; break;
    }
    // A timed preset spreads its particles over its duration: Explosion gives 700 / 0.1 = 7000 a
    // second. An endless one replaces them once per lifetime: Galaxy gives 200 / 4 = 50.
    p.emissionRate = p.duration > 0 ? p.totalParticles / p.duration : p.totalParticles / p.life;
    return p;
}

ParticleSystem* ParticleSystem::create(ParticlePreset preset, unsigned totalParticles) {
    auto* system = new ParticleSystem();
    if (!system->init()) {
        delete system;
        return nullptr;
    }
    system->preset_ = preset;
    system->parameters_ = presetParameters(preset);
    if (totalParticles > 0) system->parameters_.totalParticles = totalParticles;
    system->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Hands the creation reference to the autorelease pool, so the caller must add or retain the
    // emitter to keep it.
    system->autorelease();
    return system;
}

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

void ParticleSystem::setTexture(Texture2D* texture) {
    // Retaining first matters when the same texture is set again: releasing first could destroy it
    // if this were the last reference.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void ParticleSystem::setTexture(const std::string& fileName) {
    // When the image cannot be loaded, the current texture stays.
    if (Texture2D* texture = TextureCache::getInstance()->addImage(fileName)) setTexture(texture);
}

// Restarts the emission clock and leaves the parameters as they are.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    sinceStop_ = 0;
}

void ParticleSystem::onEnter() {
    // The base call comes first because it sets the running flag; before it, the update would be
    // scheduled paused.
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (active_) {
        elapsed_ += dt;
        // The infinite duration is negative and fails the first test, so such an emitter runs
        // until stopSystem is called.
        if (parameters_.duration >= 0 && elapsed_ >= parameters_.duration) active_ = false;
        return;
    }
    sinceStop_ += dt;
    // Waits for the longest possible particle life after the stop. For Explosion that is 5 + 2 = 7
    // seconds.
    if (autoRemoveOnFinish_ && sinceStop_ >= parameters_.life + parameters_.lifeVar) {
        RefPtr<ParticleSystem> keep(this);  // the parent may hold the last reference
        // Needed for an emitter without a parent, where the removal below does nothing and the
        // update would keep running.
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

}  // namespace engine
