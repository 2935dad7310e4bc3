/*
 * Plays a short shower of coins and stars over a dimmed screen. init creates the coins at once,
 * tagged 0 to kCoinCount - 1, and starts two timers: one adds stars around the coins it finds by
 * those tags, the other ends the show. The end timer and a touch both lead to finish, which stops
 * the timers, tells the delegate and removes the layer. The coins and stars run on their own
 * actions.
 */
#include "widgets/CoinDropAnimation.h"

#include "widgets/Global.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animation.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>
#include <vector>

namespace {

constexpr const char* kCoinSheet = "dishuidongua/coindrop.plist";
constexpr const char* kStarImage = "dishuidongua/game_star.png";
constexpr const char* kEffect = "sound/public/djb.ogg";
constexpr int kCoinFrames = 9;
constexpr float kCoinFrameDelay = 0.05f;
// 100 rounds of 0.45 s make 45 s, so the coins outlast the 3 s show and do not run out before it
// ends.
constexpr unsigned kCoinLoops = 100;
constexpr float kStarInterval = 0.1f;

}  // namespace

CoinDropAnimation* CoinDropAnimation::create() {
    CoinDropAnimation* shower = new (std::nothrow) CoinDropAnimation();
    if (shower && shower->init()) {
        shower->autorelease();
        return shower;
    }
    delete shower;
    return nullptr;
}

bool CoinDropAnimation::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 180))) return false;
    setTouchEnabled(true);
    // Heard from creation on, even before the shower is added to a scene.
    Global::playEffect(kEffect);

    // Must precede addCoin, which looks its frames up by name in this cache.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kCoinSheet);
    random_.seed(static_cast<std::minstd_rand::result_type>(engine::Clock::now().milliseconds()));
    for (int tag = 0; tag < kCoinCount; ++tag) addCoin(tag);

    schedule(&CoinDropAnimation::addStars, kStarInterval);
    scheduleOnce(&CoinDropAnimation::endAfterTime, kDuration);
    return true;
}

void CoinDropAnimation::addCoin(int tag) {
    // Both numbers are drawn before the sprite is made, so a coin that fails uses up as many as
    // one that works.
    const unsigned fall = random_();
    const unsigned across = random_();
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("game_tx_coin1.png");
    if (!coin) return;
    coin->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Starting x lies between 200 and 599: 1050 % 400 + 200 gives 450.
    coin->setPosition(static_cast<float>(across % 400 + 200), 480);
    addChild(coin, 0, tag);

    engine::Animation* spin = engine::Animation::create();
    for (int frame = 1; frame <= kCoinFrames; ++frame) {
        char name[32];
        std::snprintf(name, sizeof name, "game_tx_coin%d.png", frame);
        if (engine::SpriteFrame* spriteFrame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
            spin->addSpriteFrame(spriteFrame);
    }
    spin->setDelayPerUnit(kCoinFrameDelay);
    // Fall per round, from -64 to -183: 250 % 120 is 10, giving -74. The different speeds spread
    // out coins that start at the same height.
    const float drop = -static_cast<float>(fall % 120) - 64;
    // With all nine frames present one spin lasts 9 x 0.05 = 0.45 s, the same as the move, so the
    // rounds join without a pause.
    engine::FiniteTimeAction* step =
        engine::Spawn::create(engine::Animate::create(spin), engine::MoveBy::create(0.45f, engine::Vec2(0, drop)));
    coin->runAction(engine::Sequence::create(engine::Repeat::create(step, kCoinLoops), engine::RemoveSelf::create()));
}

void CoinDropAnimation::addStars(float) {
    static const engine::Vec2 kOffsets[] = {engine::Vec2(-40, 0), engine::Vec2(0, 40), engine::Vec2(40, 0)};
    for (int tag = 0; tag < kCoinCount; ++tag) {
        engine::Node* coin = getChildByTag(tag);
        // Skips a coin that could not be created or has already removed itself.
        if (!coin) continue;
        engine::Sprite* star = engine::Sprite::create(kStarImage);
        if (!star) return;
        star->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        star->setPosition(coin->getPosition() + kOffsets[random_() % 3]);
        addChild(star);
        // Each star shrinks, drifts and fades for 1 s and then removes itself. With a round every
        // 0.1 s, about ten per coin exist at once.
        star->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(1, 0), engine::MoveBy::create(1, engine::Vec2(20, 30)),
                                  engine::FadeOut::create(1)),
            engine::RemoveSelf::create()));
    }
}

void CoinDropAnimation::endAfterTime(float) { finish(); }

void CoinDropAnimation::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool CoinDropAnimation::touchBegan(engine::Touch*, engine::Event*) {
    finish();
    return true;
}

void CoinDropAnimation::finish() {
    // The timer and a touch can both arrive here, and the delegate may cause another call; the
    // flag is set before the delegate is told, so it hears of the end once.
    if (finished_) return;
    finished_ = true;
    engine::RefPtr<CoinDropAnimation> keep(this);  // the delegate or the removal may drop the last owner
    unschedule(&CoinDropAnimation::addStars);
    unschedule(&CoinDropAnimation::endAfterTime);
    if (animationDelegate) animationDelegate->coinDropAnimationCallBack(getTag());
    removeFromParent();
}
