/*
 * Lays room tiles out in two columns inside a vertical scroll view and tracks which tile a finger
 * is on. initLayer tags each tile with its index, and touchBegan finds tiles by that tag. A press
 * enlarges the tile by 0.02, touchMoved can cancel the press, and touchEnded takes the 0.02 off
 * again.
 */
#include "lobby/NetRoomInfo.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <cmath>
#include <new>

namespace {
constexpr float kRowHeight = 127;
constexpr float kViewWidth = 800;
constexpr float kViewHeight = 250;
constexpr float kRowGap = 10;
constexpr float kPressScale = 0.02f;
constexpr float kMoveSlop = 20;
}  // namespace

NetRoomInfo* NetRoomInfo::create() {
    auto* layer = new (std::nothrow) NetRoomInfo();
    if (layer && layer->initLayer()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

std::string NetRoomInfo::getTilePath(int room) {
    switch (room) {
    case 0: return "mainfaceNew/xsc.png";
    case 1: return "mainfaceNew/ds.png";
    case 2: return "mainfaceNew/fh.png";
    case 3:
    case 4: return "mainfaceNew/gj.png";
    default: return "";
    }
}

bool NetRoomInfo::initLayer() {
    if (!Layer::init()) return false;
    // Index of the last row, not the number of rows: five tiles give (5 - 1) / 2 = 2, so the
    // container is 2 x 127 + 127 = 381 high.
    const int rows = (tileCount_ - 1) / 2;
    const float height = static_cast<float>(rows) * kRowHeight + kRowHeight;
    container_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, kViewWidth, height);
    scrollView_ = engine::ScrollView::create(engine::Size(kViewWidth, kViewHeight), container_);
    scrollView_->setContentSize(engine::Size(kViewWidth, height));
    scrollView_->setPosition(0, 0);
    scrollView_->setDirection(engine::ScrollViewDirection::Vertical);
    addChild(scrollView_);
    const float originX = engine::Director::getInstance()->getVisibleOrigin().x;
    for (int i = 0; i < tileCount_; ++i) {
        engine::Sprite* tile = engine::Sprite::create("playground/select.png");
        if (tile == nullptr) continue;
        const int width = static_cast<int>(tile->getContentSize().width);
        // Tiles shrink to 0.9 when the visible origin lies further right than the margin two
        // full-size tiles leave; tiles 300 wide leave (800 - 600) / 2 = 100.
        if (originX > static_cast<float>((800 - 2 * width) / 2)) tile->setScale(0.9f);
        const float s = tile->getScale();
        const float w = tile->getContentSize().width;
        const float h = tile->getContentSize().height;
        const float b = static_cast<float>(static_cast<int>((800 - w * s * 2) / 2));
        // The y of the top row. With five tiles it is 2 x (h + 10), so rows 0, 1 and 2 sit 2, 1
        // and 0 steps above the container's bottom edge.
        const float l = (h + kRowGap) * static_cast<float>(tileCount_ - 1) * 0.5f;
        tile->setPosition(b + (w * s + std::fabs(originX - b) * 0.5f) * static_cast<float>(i % 2),
                          l - (h + kRowGap) * static_cast<float>(i / 2));
        container_->addChild(tile, 0, i);
    }
    // Three rows give 127 - 254 = -127, which scrolls the container down so that the first row is
    // in view at the start.
    scrollView_->setContentOffset(engine::Vec2(0, kRowHeight - static_cast<float>(rows) * kRowHeight));
    setTouchEnabled(true);
    return true;
}

void NetRoomInfo::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool NetRoomInfo::touchBegan(engine::Touch* touch, engine::Event*) {
    pressedTile_ = -1;
    pressed_ = false;
    const engine::Vec2 point = touch->getLocation();
    engine::Node* grandparent = getParent() ? getParent()->getParent() : nullptr;
    const float bandY = grandparent ? grandparent->getPositionY() : 0;
    // Tiles scrolled out of the visible band must not react. The touch is still accepted, but
    // pressedTile_ stays -1, so touchEnded changes nothing.
    if (!engine::Rect(0, bandY, kViewWidth, kViewHeight).containsPoint(point)) return true;
    const engine::Vec2 offset = container_->getPosition();
    for (int i = 0; i < tileCount_; ++i) {
        engine::Node* tile = container_->getChildByTag(i);
        if (tile == nullptr) continue;
        const engine::Size size(tile->getContentSize().width * tile->getScale(), tile->getContentSize().height * tile->getScale());
        const engine::Vec2 centre(getPositionX() + tile->getPositionX() + offset.x,
                                  getPositionY() + tile->getPositionY() - std::fabs(offset.y));
        if (engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height).containsPoint(point)) {
            pressedTile_ = i;
            tile->setScale(tile->getScale() + kPressScale);
            pressed_ = true;
            touchStart_ = point;
            break;
        }
    }
    return true;
}

void NetRoomInfo::touchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = touch->getLocation();
    // Moving more than 20 units on either axis drops pressed_ only; pressedTile_ stays, because
    // touchEnded needs it to restore the scale.
    if (std::fabs(point.x - touchStart_.x) > kMoveSlop || std::fabs(point.y - touchStart_.y) > kMoveSlop) pressed_ = false;
}

void NetRoomInfo::touchEnded(engine::Touch*, engine::Event*) {
    if (pressedTile_ < 0) return;
    if (engine::Node* tile = container_->getChildByTag(pressedTile_)) tile->setScale(tile->getScale() - kPressScale);
}
