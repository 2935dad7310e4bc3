/*
 * Ties a node's touch and key registrations to its time on stage. The setters record what is
 * wanted and contact the dispatchers only while the layer is running; onEnter applies the recorded
 * settings and onExit withdraws them, keeping the flags for the next entry.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The window size is taken once, here; this class does not follow later changes.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer::~Layer() {
    // The dispatchers hold plain pointers to the layer, so it must leave them before it is gone.
    // The check covers a layer destroyed when there is no director.
    if (Director* director = Director::instanceIfExists()) {
        director->getTouchDispatcher()->removeDelegate(this);
        director->getKeypadDispatcher()->removeDelegate(this);
    }
}

// An override must register this same object, because removal elsewhere passes the layer itself.
void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (touchMode_ == TouchMode::AllAtOnce)
        dispatcher->addStandardDelegate(this, 0);
    else
        dispatcher->addTargetedDelegate(this, touchPriority_, true);
}

void Layer::reregisterTouch() {
    // Off stage there is nothing to replace: a priority set to 5 is just stored, and onEnter
    // registers with it.
    if (!touchEnabled_ || !isRunning()) return;
    // The old registration goes first, so the layer is not registered twice under different
    // settings.
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    registerWithTouchDispatcher();
}

void Layer::setTouchEnabled(bool enabled) {
    // Repeating the current state returns early, so a running layer does not register again.
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    reregisterTouch();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    reregisterTouch();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    KeypadDispatcher* dispatcher = Director::getInstance()->getKeypadDispatcher();
    if (enabled)
        dispatcher->addDelegate(this);
    else
        dispatcher->removeDelegate(this);
}

bool Layer::touchBegan(Touch*, Event*) { return true; }

void Layer::onEnter() {
    Director* director = Director::getInstance();
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) director->getKeypadDispatcher()->addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    Director* director = Director::getInstance();
    if (touchEnabled_) director->getTouchDispatcher()->removeDelegate(this);
    if (keypadEnabled_) director->getKeypadDispatcher()->removeDelegate(this);
    Node::onExit();
}

}  // namespace engine
