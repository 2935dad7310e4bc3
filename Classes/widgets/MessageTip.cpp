/*
 * Shows short-lived notices in two modes. In mode 0 the texts queued by setString are taken one at
 * a time by update, which runs the clock and hands each to showText; in mode 1 initWithMode puts
 * up one state image and update only waits for its time to end. sharedToast is a plain pointer
 * that owns nothing, so both onExit and the destructor clear it. A caller queues its text right
 * after asking for the toast, because an update with an empty queue and no time left removes the
 * layer.
 */
#include "widgets/MessageTip.h"

#include "core/NetGameHelp.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"

#include <array>
#include <new>

namespace {

// The toast layer on stage, or null.
MessageTip* sharedToast = nullptr;

// Frame times are summed in floats; a remainder below this counts as run out.
constexpr double kTimeEpsilon = 1e-4;
constexpr int kLongTextCharacters = 10;

struct StateImage {
    const char* image;
    float seconds;  // 0: stays
};

// The index is the _message_Tip value, so entries and enumerators must keep the same order; index
// 8, TIP_PASS, is the 0.5 s picture.
constexpr std::array<StateImage, 13> kStateImages = {{
    {"prepare_user.png", 0},        {"call_draw_call_no.png", 2}, {"call_draw_call_yes.png", 2},
    {"call_draw_grab_no.png", 2},   {"call_draw_grab_yes.png", 2}, {"call_draw_one.png", 2},
    {"call_draw_two.png", 2},       {"call_draw_three.png", 2},   {"call_draw_out_no.png", 0.5f},
    {"double2.png", 2},             {"double4.png", 2},           {"double8.png", 2},
    {"noDouble.png", 2},
}};

}  // namespace

MessageTip* MessageTip::sharedMessageTip() {
    if (sharedToast != nullptr) {
        sharedToast->tipQueue->removeAllObjects();
        return sharedToast;
    }
    MessageTip* toast = create(0, 0);
    if (toast == nullptr) return nullptr;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        scene->addChild(toast, kZOrder);
    }
    sharedToast = toast;
    return toast;
}

MessageTip* MessageTip::create(int mode, int tip) {
    auto* layer = new (std::nothrow) MessageTip();
    if (layer != nullptr && layer->initWithMode(mode, tip)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// Covers a toast that never got on stage, for instance with no running scene, where onExit does
// not run.
MessageTip::~MessageTip() {
    if (sharedToast == this) sharedToast = nullptr;
}

bool MessageTip::initWithMode(int mode, int tip) {
    if (!Layer::init()) return false;
    tipMode = mode;
    tipQueue = engine::Array::create();
    if (mode == 0) {
        scheduleUpdate();
        return true;
    }
    if (tip < 0 || tip >= static_cast<int>(kStateImages.size())) {
        engine::log("MessageTip: no state image %d", tip);
        return false;
    }
    const StateImage& state = kStateImages[static_cast<std::size_t>(tip)];
    tipBackground = engine::Sprite::create(state.image);
    if (tipBackground == nullptr) return false;
    tipBackground->setPosition(0, 0);
    tipBackground->setScale(0.5f);
    // The pop takes 0.4 s in all, which leaves the 0.5 s pass image 0.1 s at its final size.
    tipBackground->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)));
    addChild(tipBackground);
    if (state.seconds > 0) {
        tipTimeLeft = state.seconds;
        scheduleUpdate();
    }
    return true;
}

void MessageTip::setString(const std::string& text) { tipQueue->addObject(engine::String::create(text)); }

std::string MessageTip::shownText() const { return tipLabel != nullptr ? tipLabel->getString() : std::string(); }

void MessageTip::update(float dt) {
    // A toast starts with no time left, so its first update shows the first text without delay.
    tipTimeLeft -= dt;
    if (tipTimeLeft > kTimeEpsilon) return;
    if (tipMode == 0 && !tipQueue->empty()) {
        // The queue's reference keeps the string alive, so the text is shown before it is removed.
        auto* text = static_cast<engine::String*>(tipQueue->objectAtIndex(0));
        showText(text->getString());
        tipQueue->removeObjectAtIndex(0);
        tipTimeLeft = kTextSeconds;
        return;
    }
    // The parent may hold the last reference; keep holds the layer until update is done with it.
    engine::RefPtr<MessageTip> keep(this);
    removeFromParentAndCleanup(true);
}

void MessageTip::showText(const std::string& text) {
    if (tipBackground == nullptr) {
        tipBackground = engine::Sprite::create("banner_bg.9.png");
        if (tipBackground == nullptr) return;
        const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
        tipBackground->setPosition(400, origin.y + 50);
        addChild(tipBackground);
    }
    if (tipLabel == nullptr) {
        tipLabel = engine::LabelTTF::create(text, "Airal", 24);
        const engine::Size banner = tipBackground->getContentSize();
        tipLabel->setPosition(banner.width * 0.5f, banner.height * 0.5f);
        tipBackground->addChild(tipLabel);
    } else {
        tipLabel->setString(text);
    }
    if (NetGameHelp::my_strlen_utf8_c(text) > kLongTextCharacters) {
        // A 300 wide label on a 200 wide banner gives 1.5. The label inherits that stretch, so it
        // is scaled by 1 / 1.6 = 0.625 and ends about 281 wide on the 300 wide banner, which
        // leaves a margin.
        const float scale = tipLabel->getContentSize().width / tipBackground->getContentSize().width;
        tipBackground->setScaleX(scale);
        tipLabel->setScaleX(1 / (scale + 0.1f));
    }
}

void MessageTip::onExit() {
    // A toast off stage is not the toast any more: the next request makes one on the running scene.
    if (sharedToast == this) sharedToast = nullptr;
    Layer::onExit();
}
