/*
 * Covers the screen with a veil that takes touches and the back key. The ways out, a touch, the
 * key and the timer, all end in removeTheAnimation. The timer starts only in shakeCallBack, so an
 * overlay on which that is not called stays until the player dismisses it.
 */
#include "social/MarryAnimation.h"

#include "core/NetGameHelp.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/ParticleSystem.h"
#include "engine/TextureCache.h"
#include "widgets/Global.h"

#include <cstdio>

bool MarryAnimation::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* veil = engine::LayerColor::create(engine::Color4B(0, 0, 0, 100), window.width, window.height);
    addChild(veil);
    return true;
}

void MarryAnimation::registerWithTouchDispatcher() {
    // Lower numbers are served first, so -129 puts the overlay ahead of menus at -128, and true
    // keeps the claimed touch from going further.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, -129, true);
}

bool MarryAnimation::touchBegan(engine::Touch*, engine::Event*) {
    removeTheAnimation(0);
    return true;
}

void MarryAnimation::shakeCallBack(engine::Node* node) {
    for (engine::Vec2 centre : {engine::Vec2(300, 350), engine::Vec2(500, 200)}) {
        engine::ParticleSystem* burst = engine::ParticleSystem::create(engine::ParticlePreset::Explosion, 120);
        burst->setTexture("pl/love.png");
        engine::ParticleSystem::Parameters& p = burst->parameters();
        p.duration = 0.1f;
        p.life = 5;
        // Particles live 5 plus or minus 2 seconds after a 0.1 second emission, so the last fades
        // at about 7.1, inside the 8 second lifetime.
        p.lifeVar = 2;
        p.speed = 70;
        p.speedVar = 40;
        p.startSize = 5;
        p.startSizeVar = 14;
        p.endSize = 38;
        p.endSizeVar = 0;
        p.endSpin = 300;
        p.endSpinVar = 100;
        p.radialAccel = 0;
        p.radialAccelVar = 0;
        burst->setPosition(centre);
        node->addChild(burst);
    }
    scheduleOnce(&MarryAnimation::removeTheAnimation, kLifetime);
}

void MarryAnimation::removeTheAnimation(float) { removeFromParentAndCleanup(true); }

std::string MarryAnimation::shareText() {
    char text[512];
    // A very long name is cut to fit the buffer.
    std::snprintf(text, sizeof text, "亲爱的童鞋们，我和%s在Kelvaro中喜结良缘了，快来祝福我们吧，记得带红包哦！",
                  otherName.c_str());
    return text;
}

void MarryAnimation::shareMarryToFriend(engine::Ref*) {
    gameData::sharedGameData()->isInTwoPage = true;
    engine::TextureCache::getInstance()->removeAllTextures();
    // Runs after the purge, so nothing it caches is thrown away again.
    Global::loadAllEffect();
    NetGameHelp::saveTheScreenWitnJni(shareText(), 0, 0, "startShareActivityNew");
}
