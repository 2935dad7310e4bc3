/*
 * Gives a modal alert its texts and its answers. create runs init, which sets default captions and
 * touch handling; the setters then copy texts into fixed-size byte fields. Each button handler
 * reports to alertDelegate, if there is one, and then removes the alert.
 */
#include "core/Alert.h"

#include "engine/TouchDispatcher.h"
#include "engine/Director.h"

#include <cstring>
#include <new>

Alert* Alert::create() {
    auto* alert = new (std::nothrow) Alert();
    if (alert != nullptr && alert->init()) {
        alert->autorelease();
        return alert;
    }
    delete alert;
    return nullptr;
}

bool Alert::init() {
    if (!Layer::init()) return false;
    copyField(sureText, "确定");
    copyField(cancelText, "取消");
    setZOrder(kZOrder);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    return true;
}

void Alert::copyField(char* field, std::size_t size, std::string_view text) {
    // A size of 0 must be refused first, because size - 1 below would wrap around.
    if (field == nullptr || size == 0) return;
    std::size_t length = 0;
    // A byte above 0x7F opens a two-byte character: never keep half of one.
    while (length < text.size()) {
        const std::size_t width = static_cast<unsigned char>(text[length]) > 0x7F ? 2 : 1;
        // One byte is reserved for the terminator. With a field of 6 bytes, "ab" and two
        // double-byte characters stop at length 4, since 6 would exceed 5.
        if (length + width > size - 1 || length + width > text.size()) break;
        length += width;
    }
    std::memcpy(field, text.data(), length);
    // Zeroing the whole rest terminates the text and wipes what a longer earlier one left.
    std::memset(field + length, 0, size - length);
}

void Alert::setTitle(std::string_view text) { copyField(titleText, text); }
void Alert::setContent(std::string_view text) { copyField(contentText, text); }
void Alert::setSureTile(std::string_view text) { copyField(sureText, text); }
void Alert::setCancelText(std::string_view text) { copyField(cancelText, text); }

void Alert::setCloseItemPath(std::string_view normal, std::string_view selected) {
    hasCloseItem = true;
    copyField(closeNormalImage, normal);
    copyField(closeSelectedImage, selected);
}

void Alert::bulidTheAlert() {}

void Alert::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority, true);
}

void Alert::ondropButtonSure(engine::Ref*) {
    engine::RefPtr<Alert> keep(this);
    // The tag lets one delegate tell several alerts apart.
    if (alertDelegate != nullptr) alertDelegate->touchInSureButton(getTag());
    removeFromParentAndCleanup(true);
}

void Alert::ondropButtonCanle(engine::Ref*) {
    engine::RefPtr<Alert> keep(this);
    if (alertDelegate != nullptr) alertDelegate->touchInCanleButton(getTag());
    removeFromParentAndCleanup(true);
}

void Alert::onClsoeMyself(engine::Ref*) {
    engine::RefPtr<Alert> keep(this);
    if (alertDelegate != nullptr) alertDelegate->closeMyself();
    removeFromParentAndCleanup(true);
}
