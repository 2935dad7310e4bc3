#include "engine/ParticleSystem.h"

#include "engine/TextureCache.h"

namespace engine {

ParticleSystem::Parameters ParticleSystem::presetParameters(ParticlePreset preset) {
    Parameters p;
    switch (preset) {
        case ParticlePreset::Galaxy:  // a slow swirl of blue-white sparks
            p.totalParticles = 200;
            p.life = 4;
            p.lifeVar = 1;
            p.speed = 60;
            p.speedVar = 10;
            p.angleVar = 360;
            p.radialAccel = -80;
            p.tangentialAccel = 80;
            p.startSize = 37;
            p.startSizeVar = 10;
            p.startSpinVar = 0;
            p.startColor = Color4F(0.12f, 0.25f, 0.76f, 1);
            p.startColorVar = Color4F(0, 0, 0.2f, 0.1f);
            p.endColor = Color4F(0, 0, 0, 1);
            p.additiveBlending = true;
            break;
        case ParticlePreset::Sun:  // a flame pointing up
            p.totalParticles = 350;
            p.life = 1;
            p.lifeVar = 0.5f;
            p.speed = 20;
            p.speedVar = 5;
            p.angleVar = 360;
            p.startSize = 30;
            p.startSizeVar = 10;
            p.startColor = Color4F(0.76f, 0.25f, 0.12f, 1);
            p.endColor = Color4F(0, 0, 0, 1);
            p.additiveBlending = true;
            break;
        case ParticlePreset::Explosion:  // one burst in every direction
            p.totalParticles = 700;
            p.duration = 0.1f;
            p.life = 5;
            p.lifeVar = 2;
            p.speed = 70;
            p.speedVar = 40;
            p.angleVar = 360;
            p.startSize = 15;
            p.startSizeVar = 10;
            p.startColor = Color4F(0.7f, 0.1f, 0.2f, 1);
            p.startColorVar = Color4F(0.5f, 0.5f, 0.5f, 0);
            p.endColor = Color4F(0.5f, 0.5f, 0.5f, 0);
            p.endColorVar = Color4F(0.5f, 0.5f, 0.5f, 0);
            break;
    }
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
    system->autorelease();
    return system;
}

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void ParticleSystem::setTexture(const std::string& fileName) {
    if (Texture2D* texture = TextureCache::getInstance()->addImage(fileName)) setTexture(texture);
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    sinceStop_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (active_) {
        elapsed_ += dt;
        if (parameters_.duration >= 0 && elapsed_ >= parameters_.duration) active_ = false;
        return;
    }
    sinceStop_ += dt;
    if (autoRemoveOnFinish_ && sinceStop_ >= parameters_.life + parameters_.lifeVar) {
        RefPtr<ParticleSystem> keep(this);  // the parent may hold the last reference
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

}  // namespace engine
