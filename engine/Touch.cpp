#include "engine/Touch.h"

#include "engine/Director.h"

namespace engine {

Touch* Touch::create(int id, Vec2 viewLocation) {
    auto* touch = new Touch(id, viewLocation);
    touch->autorelease();
    return touch;
}

Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(location_); }

Vec2 Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(previous_); }

Vec2 Touch::getStartLocation() const { return Director::getInstance()->convertToGL(start_); }

Vec2 Touch::getDelta() const { return getLocation() - getPreviousLocation(); }

void Touch::moveTo(Vec2 viewLocation) {
    previous_ = location_;
    location_ = viewLocation;
}

}  // namespace engine
