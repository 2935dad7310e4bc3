#include "ClientStart.h"

#include "application/AppDelegate.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"

namespace app {

void startClient() {
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    AppDelegate::nativeInit(static_cast<int>(frame.width), static_cast<int>(frame.height));
}

void stopClient() {
    AppDelegate::destroyApplication();
    // A request still in flight holds its target (the start scene during the version check).
    engine::HttpClient::resetInstance();
}

}  // namespace app
