/*
 * Registers the layer for single touches at its fixed priority, swallowing those it takes.
 */
#include "widgets/MainShieldLayer.h"

#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

void MainShieldLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
