/*
 * Keeps a scrolling list and a slider thumb in step. Rows wait in a queue until the bar is built,
 * which stacks them in the scroll view and puts the track beside it. A touch then picks a drag
 * mode: on the track the finger sets the value and scrolls the list, elsewhere the list's own
 * offset is read back and moves the thumb. Both ways pass through valueForLocation and end in
 * setValue, which clamps, places the thumb and sends the event.
 */
#include "widgets/PullDownBar.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <algorithm>

namespace {

const engine::Color3B kThumbPressed(166, 166, 166);

}  // namespace

PullDownBar* PullDownBar::initObject() {
    PullDownBar* bar = new (std::nothrow) PullDownBar();
    if (bar && bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

void PullDownBar::addListItem(engine::Node* row) {
    if (!row) return;
    // Makes room before adding, so with 20 rows waiting the 21st pushes out the first.
    if (itemQueue.size() >= kMaxQueuedRows) itemQueue.pop_front();
    itemQueue.emplace_back(row);
}

bool PullDownBar::createWithSprite(engine::Sprite* track, engine::Sprite* thumb, float width, float rowHeight) {
    if (!track) {
        engine::log("background sprite is null !");
        return false;
    }
    if (!thumb) {
        engine::log("select sprite is null !");
        return false;
    }
    backgroundSprite = track;
    selectSprite = thumb;
    setTouchEnabled(true);

    const engine::Rect bounds = track->boundingBox().unionWithRect(thumb->boundingBox());
    setContentSize(engine::Size(width + bounds.size.width, bounds.size.height));
    const engine::Size content = getContentSize();
    const engine::Size trackSize = track->getContentSize();

    // One row height more than the rows need, which leaves a free strip below the last row. 5 rows
    // of 40 give a container 240 high.
    const float containerHeight = rowHeight * static_cast<float>(itemQueue.size() + 1);
    engine::LayerColor* container = engine::LayerColor::create(engine::Color4B(255, 0, 0, 0), width, containerHeight);
    engine::ScrollView* list = engine::ScrollView::create(engine::Size(width, trackSize.height), container);
    list->setDirection(engine::ScrollViewDirection::Vertical);
    list->setTouchPriority(kListTouchPriority);
    // Lines the container's top up with the view's top, so the list opens at its first row: a
    // track of 200 and a container of 240 give an offset of -40.
    list->setContentOffset(engine::Vec2(0, trackSize.height - containerHeight));
    listScrollView = list;
    // The same distance with its sign turned and cut to whole points, 40 in that example;
    // valueForLocation divides list offsets by it.
    offsetPosition = static_cast<std::int32_t>(containerHeight - trackSize.height);

    const float originY = engine::Director::getInstance()->getVisibleOrigin().y;
    for (std::size_t i = 0; i < itemQueue.size(); ++i) {
        // Heights count up from the bottom, so the first row gets the highest position: 200, 160
        // and so on down to 40 for five rows of 40, less the visible origin.
        itemQueue[i]->setPosition(6, containerHeight - rowHeight * static_cast<float>(i + 1) - originY);
        list->addChild(itemQueue[i].get());
    }
    itemQueue.clear();

    track->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    track->setPosition(width + trackSize.width * 0.5f, content.height * 0.5f);
    thumb->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    thumb->setPosition(width + trackSize.width * 0.5f, content.height);
    addChild(list, 1);
    addChild(track, 2);
    addChild(thumb, 2);

    // Building puts the range back to 0-1, so a range of the caller's own has to be set
    // afterwards. The setValue below replaces the thumb height given above and already sends
    // ValueChanged.
    minimumValue = minimumAllowedValue = 0;
    maximumValue = maximumAllowedValue = 1;
    setValue(1);
    return true;
}

void PullDownBar::setMinimumValue(float value) {
    minimumValue = minimumAllowedValue = value;
    // The range is repaired before setValue because std::clamp needs its lower bound not above the
    // upper. With a range of 0-1, a minimum of 5 moves the maximum to 6 and a value of 1 to 5.
    if (minimumValue >= maximumValue) maximumValue = maximumAllowedValue = minimumValue + 1;
    setValue(sliderValue);
}

void PullDownBar::setMaximumValue(float value) {
    maximumValue = maximumAllowedValue = value;
    if (maximumValue <= minimumValue) minimumValue = minimumAllowedValue = maximumValue - 1;
    setValue(sliderValue);
}

float PullDownBar::trackHeight() const { return backgroundSprite ? backgroundSprite->getContentSize().height : 0; }

void PullDownBar::setValue(float value) {
    // The event at the end goes out even when the clamped value equals the old one.
    sliderValue = std::clamp(value, minimumValue, maximumValue);
    if (selectSprite) {
        // A range too narrow for float steps leaves the thumb where it is.
        const float range = maximumValue - minimumValue;
        if (range > 0) selectSprite->setPositionY((sliderValue - minimumValue) / range * trackHeight());
    }
    sendActionsForControlEvents(engine::ControlEvent::ValueChanged);
}

// Turns a touch on the track, or the list's offset, into a value by way of a ratio from minimum to
// maximum. In track mode it also scrolls the list.
float PullDownBar::valueForLocation(engine::Vec2 location) {
    float ratio = 0;
    if (dragMode == kDragTrack) {
        const float height = trackHeight();
        ratio = height > 0 ? location.y / height : 0;
        if (listScrollView) listScrollView->setContentOffset(engine::Vec2(0, -kTrackScrollRange * ratio));
    } else if (location.y < 0 && offsetPosition != 0) {
        // Comes down to -y / offsetPosition: with 40, an offset of -40 (list start) gives 1 and
        // -20 gives 0.5. At 0 or above the ratio stays 0, the minimum; the test for 0 prevents a
        // division by zero.
        ratio = 1 - (static_cast<float>(offsetPosition) + location.y) / static_cast<float>(offsetPosition);
    }
    const float value = minimumValue + ratio * (maximumValue - minimumValue);
    return std::clamp(value, minimumAllowedValue, std::max(minimumAllowedValue, maximumAllowedValue));
}

bool PullDownBar::isOnTrack(const engine::Touch* touch) const {
    if (!backgroundSprite) return false;
    const engine::Vec2 point = backgroundSprite->convertTouchToNodeSpace(touch);
    const engine::Size size = backgroundSprite->getContentSize();
    return engine::Rect(engine::Vec2(), size).containsPoint(point);
}

engine::Vec2 PullDownBar::trackLocation(const engine::Touch* touch) const {
    engine::Vec2 location = getTouchLocation(touch);
    location.x = std::clamp(location.x, 0.0f, backgroundSprite ? backgroundSprite->getContentSize().width : 0.0f);
    return location;
}

bool PullDownBar::touchBegan(engine::Touch* touch, engine::Event*) {
    engine::Vec2 location;
    if (isOnTrack(touch) && isEnabled() && isShownOnScreen()) {
        dragMode = kDragTrack;
        location = trackLocation(touch);
    } else {
        // Also the mode for a touch on the track while the bar is disabled or hidden. The value
        // then comes from where the list stands, not from the finger.
        dragMode = kDragList;
        location = listScrollView ? listScrollView->getContentOffset() : engine::Vec2();
    }
    setSelected(true);
    if (selectSprite) selectSprite->setColor(kThumbPressed);
    setValue(valueForLocation(location));
    return true;
}

void PullDownBar::touchMoved(engine::Touch* touch, engine::Event*) {
    const bool onTrack = isOnTrack(touch);
    // The mode chosen at the start holds for the whole drag. A track drag that leaves the track
    // pauses until it comes back, and a list drag pauses while the finger is over the track.
    if (onTrack && dragMode == kDragTrack) {
        setValue(valueForLocation(trackLocation(touch)));
    } else if (!onTrack && dragMode == kDragList && listScrollView) {
        setValue(valueForLocation(listScrollView->getContentOffset()));
    }
}

void PullDownBar::touchEnded(engine::Touch*, engine::Event*) {
    // Takes over the list's offset at release, since moves over the track were skipped. This has
    // to run before setSelected(false), which would fail the test.
    if (isSelected() && dragMode == kDragList && listScrollView) {
        setValue(valueForLocation(listScrollView->getContentOffset()));
    }
    if (selectSprite) selectSprite->setColor(engine::Color3B::WHITE);
    setSelected(false);
}
