#include "engine/Transition.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {

namespace {

template <class T>
T* make(T* transition, float duration, Scene* inScene) {
    if (!transition->initWithDuration(duration, inScene)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

}  // namespace

TransitionScene* TransitionScene::create(float duration, Scene* inScene) {
    return make(new TransitionScene(), duration, inScene);
}

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
    if (!inScene || !Scene::init()) return false;
    inScene->retain();
    inScene_ = inScene;
    duration_ = std::max(duration, 0.0f);
    return true;
}

TransitionScene::~TransitionScene() {
    if (outScene_) outScene_->release();
    if (inScene_) inScene_->release();
}

void TransitionScene::start(Scene* outScene, bool cleanupOutScene) {
    if (outScene) outScene->retain();
    if (outScene_) outScene_->release();
    outScene_ = outScene;
    cleanupOutScene_ = cleanupOutScene;
    elapsed_ = 0;
    finished_ = false;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    schedule("transition", [this](float dt) { tick(dt); });
    if (outScene_) outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    progress(0);
}

void TransitionScene::tick(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    float t = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    if (elapsed_ + 1e-5f >= duration_) {
        t = 1;
        finished_ = true;
        unschedule("transition");
    }
    progress(t);
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (Scene* out = outScene_) {
        outScene_ = nullptr;
        out->onExit();
        if (cleanupOutScene_) out->cleanup();
        out->release();
    }
    inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::progress(float) {}

TransitionFade* TransitionFade::create(float duration, Scene* inScene, Color3B color) {
    auto* transition = make(new TransitionFade(), duration, inScene);
    if (transition) transition->color_ = color;
    return transition;
}

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* inScene) {
    return make(new TransitionCrossFade(), duration, inScene);
}

TransitionMoveInL* TransitionMoveInL::create(float duration, Scene* inScene) {
    return make(new TransitionMoveInL(), duration, inScene);
}

void TransitionMoveInL::progress(float t) { getInScene()->setPositionX(startX() * (1 - t)); }

float TransitionMoveInL::startX() const { return -Director::getInstance()->getWinSize().width; }

TransitionMoveInR* TransitionMoveInR::create(float duration, Scene* inScene) {
    return make(new TransitionMoveInR(), duration, inScene);
}

float TransitionMoveInR::startX() const { return Director::getInstance()->getWinSize().width; }

TransitionFlipX* TransitionFlipX::create(float duration, Scene* inScene) {
    return make(new TransitionFlipX(), duration, inScene);
}

TransitionFadeTR* TransitionFadeTR::create(float duration, Scene* inScene) {
    return make(new TransitionFadeTR(), duration, inScene);
}

}  // namespace engine
