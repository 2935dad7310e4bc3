/*
 * Builds a modal alert out of plain character fields and reports which button ended it. The owner,
 * or createMessage, fills the fields; bulidTheAlert then reads them, measures the message, sizes
 * the panel from it and lets addButtons place the menu. Nothing refreshes the panel afterwards, so
 * a later change to a text, font size or buttonMode does not show. A press travels from the menu
 * item to a handler, then to the delegate, and ends with the alert's removal. alertDelegate and
 * the tag are read at that moment, so they may be set after building.
 */
#include "widgets/Alert.h"

#include "core/Util.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

constexpr const char* kFont = "Helvetica";
constexpr const char* kButtonReference = "gameRunning/huanzhuo.png";
constexpr float kMinContentWidth = 300;
constexpr float kPanelMargin = 60;
constexpr float kPanelExtraHeight = 150;
// Width of the panel's unstretched border; the picture must be larger than 60 in both directions
// to leave a middle to stretch.
constexpr float kPanelCap = 30;
constexpr float kButtonCap = 10;
constexpr float kSlideSeconds = 0.5f;

// A nine-slice button face of `image`, cut like the reference button and stretched to `size`.
engine::Scale9Sprite* buttonFace(const char* image, engine::Size reference, engine::Size size) {
    engine::Scale9Sprite* face = engine::Scale9Sprite::create(image);
    if (face == nullptr) return nullptr;
    // The insets come from the reference button, not from this image: a reference of 100 x 40
    // gives a stretchable middle of 80 x 20 starting at (10, 10). Button images are therefore
    // expected to share the reference's size.
    face->setCapInsets(engine::Rect(kButtonCap, kButtonCap, reference.width - 2 * kButtonCap,
                                    reference.height - 2 * kButtonCap));
    face->setPreferredSize(size);
    return face;
}

}  // namespace

// The autorelease pool holds the result, so the caller has to add or retain it before the pool
// drains.
Alert* Alert::create() {
    auto* alert = new (std::nothrow) Alert();
    if (alert != nullptr && alert->init()) {
        alert->autorelease();
        return alert;
    }
    delete alert;
    return nullptr;
}

Alert* Alert::createMessage(std::string_view text, int tag, ALertCustomNewDelegate* delegate, bool withCancel) {
    Alert* alert = create();
    if (alert == nullptr) return nullptr;
    alert->setContent(text);
    alert->setSureTile("确定");
    if (withCancel) {
        alert->setCancelText("取消");
        // addButtons reads the mode during the build, so it must be set before bulidTheAlert.
        // Without a cancel button the default 0 stays and the sure button stands in the middle.
        alert->buttonMode = 2;
    }
    alert->alertDelegate = delegate;
    alert->setTag(tag);
    alert->bulidTheAlert();
    return alert;
}

bool Alert::init() {
    if (!Layer::init()) return false;
    // Default captions, kept when the owner sets none.
    copyField(sureText, "确定");
    copyField(cancelText, "取消");
    setZOrder(kZOrder);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    return true;
}

// Walks the text by whole characters and stops before the first that would not leave room for the
// closing zero. A 30-byte field holds 29 bytes of text: fifteen two-byte characters stop at 28,
// since the next would reach 30. A lead byte at the very end of the text, without its second half,
// is dropped too. The rest of the field is zeroed, so no remains of a longer earlier text survive.
void Alert::copyField(char* field, std::size_t size, std::string_view text) {
    if (field == nullptr || size == 0) return;
    std::size_t length = 0;
    // A byte above 0x7F opens a two-byte character: never keep half of one.
    while (length < text.size()) {
        const std::size_t width = static_cast<unsigned char>(text[length]) > 0x7F ? 2 : 1;
        if (length + width > size - 1 || length + width > text.size()) break;
        length += width;
    }
    std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, size - length);
}

// The array overload takes the capacity from the field's type: 44 bytes for the title and the
// captions, 1023 for the message.
void Alert::setTitle(std::string_view text) { copyField(titleText, text); }
void Alert::setContent(std::string_view text) { copyField(contentText, text); }
void Alert::setSureTile(std::string_view text) { copyField(sureText, text); }
void Alert::setCancelText(std::string_view text) { copyField(cancelText, text); }

// Must come before bulidTheAlert, which is where the flag is looked at. Each path may take 29
// bytes; a longer one is cut.
void Alert::setCloseItemPath(std::string_view normal, std::string_view selected) {
    hasCloseItem = true;
    copyField(closeNormalImage, normal);
    copyField(closeSelectedImage, selected);
}

void Alert::bulidTheAlert() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const std::string content = Util::a2u(contentText);

    // Laid out without a width limit, this label gives the message's length on a single line. It
    // serves for measuring and is not added to the panel.
    engine::LabelTTF* measure = engine::LabelTTF::create(content, kFont, static_cast<float>(contentFontSize));
    const engine::Size line = measure != nullptr ? measure->getContentSize() : engine::Size();
    // The half-window cap is applied last, so it beats the minimum of 300 in a window narrower
    // than 600. In a window 800 wide, a line of 120 gets width 300 and one line; a line of 900
    // gets width 400 and ceil(2.25) = 3 lines.
    contentWidth = std::min(std::max(line.width, kMinContentWidth), window.width * 0.5f);
    const int lines = static_cast<int>(std::ceil(line.width / contentWidth));
    multiLine = lines > 1;
    contentHeight = static_cast<float>(lines) * line.height;

    engine::Scale9Sprite* panel = engine::Scale9Sprite::create(backgroundImage);
    if (panel == nullptr) return;
    const engine::Size image = panel->getOriginalSize();
    panel->setCapInsets(engine::Rect(kPanelCap, kPanelCap, image.width - 2 * kPanelCap, image.height - 2 * kPanelCap));
    panel->setPreferredSize(engine::Size(contentWidth + kPanelMargin, contentHeight + kPanelExtraHeight));
    // Starts left of the window; the action at the end of this method slides it to the middle.
    panel->setPosition(-200, window.height * 0.5f);
    addChild(panel);
    const engine::Size box = panel->getContentSize();

    if (titleText[0] != '\0') {
        engine::LabelTTF* title = engine::LabelTTF::create(Util::a2u(titleText), kFont, static_cast<float>(titleFontSize));
        if (title != nullptr) {
            title->setColor(titleColor);
            title->setPosition(box.width * 0.5f, box.height - title->getContentSize().height);
            panel->addChild(title);
        }
    }
    if (contentText[0] != '\0') {
        engine::LabelTTF* message = engine::LabelTTF::create(
            content, kFont, static_cast<float>(contentFontSize), engine::Size(contentWidth, contentHeight),
            multiLine ? engine::TextHAlignment::Left : engine::TextHAlignment::Center);
        if (message != nullptr) {
            // For a label placed by its middle, this keeps the top edge 40 below the panel's top
            // however many lines there are: with a height of 60 the middle lies 70 down and the
            // text ends 100 down.
            message->setPosition(box.width * 0.5f, box.height - contentHeight * 0.5f - 40);
            panel->addChild(message);
        }
    }
    addButtons(panel);

    panel->runAction(engine::EaseExponentialOut::create(
        engine::MoveTo::create(kSlideSeconds, engine::Vec2(window.width * 0.5f, window.height * 0.5f))));
}

// Stretches both faces to the same size, so the button does not change size when pressed, and
// binds `action` to this alert. Returns null when a face or the item cannot be made, and
// addButtons then leaves the button out; a caption that cannot be made just leaves the button
// blank.
engine::MenuItemSprite* Alert::makeButton(const char* normal, const char* selected, const char* caption,
                                          int fontSize, engine::Size reference, engine::Size size,
                                          void (Alert::*action)(engine::Ref*)) {
    engine::Scale9Sprite* normalFace = buttonFace(normal, reference, size);
    engine::Scale9Sprite* selectedFace = buttonFace(selected, reference, size);
    if (normalFace == nullptr || selectedFace == nullptr) return nullptr;
    auto* item = engine::MenuItemSprite::create(normalFace, selectedFace, engine::menuCallback(this, action));
    if (item == nullptr) return nullptr;
    if (engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(caption), kFont, static_cast<float>(fontSize))) {
        label->setPosition(item->getContentSize().width * 0.5f, item->getContentSize().height * 0.5f);
        item->addChild(label);
    }
    return item;
}

void Alert::addButtons(engine::Node* panel) {
    // Loaded for its size alone: it gives the button height and the cuts of the faces.
    engine::Sprite* referenceSprite = engine::Sprite::create(kButtonReference);
    if (referenceSprite == nullptr) return;
    const engine::Size reference = referenceSprite->getContentSize();
    const engine::Size box = panel->getContentSize();
    const bool pair = buttonMode == 2 || buttonMode == 3;
    // Two buttons take a third of the panel each, a single one takes half. On a panel 360 wide
    // that is 120 or 180.
    const engine::Size size(pair ? box.width / 3 : box.width * 0.5f, reference.height);

    engine::MenuItemSprite* sure = makeButton(sureNormalImage, sureSelectedImage, sureText, sureFontSize, reference,
                                              size, &Alert::ondropButtonSure);
    // Both buttons are made in every mode; the positions chosen below decide which of them join
    // the menu.
    engine::MenuItemSprite* cancel = makeButton(cancelNormalImage, cancelSelectedImage, cancelText, cancelFontSize,
                                                reference, size, &Alert::ondropButtonCanle);
    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) return;
    const float itemHeight = sure != nullptr ? sure->getContentSize().height : reference.height;
    menu->setContentSize(engine::Size(box.width, itemHeight));
    menu->setColor(engine::Color3B{255, 255, 0});
    menu->setTouchPriority(touchPriority);
    menu->setPosition(0, itemHeight * 0.5f - 5);
    panel->addChild(menu);

    if (hasCloseItem) {
        engine::Sprite* normal = engine::Sprite::create(closeNormalImage);
        engine::Sprite* selected = engine::Sprite::create(closeSelectedImage);
        if (normal != nullptr && selected != nullptr) {
            // The pressed picture is larger, so the close button grows under the finger.
            selected->setScale(1.1f);
            auto* close = engine::MenuItemSprite::create(normal, selected, engine::menuCallback(this, &Alert::onClsoeMyself));
            if (close != nullptr) {
                close->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                // Measured in the menu's space, so the menu's own vertical offset adds to this
                // height.
                close->setPosition(box.width - 10, box.height - 30);
                menu->addChild(close);
            }
        } else {
            engine::log("alert: error: no close button, image missing: \"%s\" / \"%s\"", closeNormalImage,
                        closeSelectedImage);
        }
    }

    // x of the sure and cancel buttons by mode; a negative x leaves the button out.
    float sureX = -1;
    float cancelX = -1;
    switch (buttonMode) {
        case 0: sureX = box.width * 0.5f; break;
        case 1: cancelX = box.width * 0.5f; break;
        // On a panel 360 wide the pair stands at 105 and 255, each moved 15 towards the middle
        // from the quarter points.
        case 2: sureX = box.width * 0.25f + 15; cancelX = box.width * 0.75f - 15; break;
        case 3: sureX = box.width * 0.75f - 15; cancelX = box.width * 0.25f + 15; break;
        default: break;
    }
    if (sure != nullptr && sureX >= 0) {
        sure->setPosition(sureX, itemHeight * 0.5f);
        menu->addChild(sure);
    }
    if (cancel != nullptr && cancelX >= 0) {
        cancel->setPosition(cancelX, itemHeight * 0.5f);
        menu->addChild(cancel);
    }
}

void Alert::registerWithTouchDispatcher() {
    // Reads the field again, so a priority changed after init counts if it is set before the layer
    // registers.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority, true);
}

void Alert::ondropButtonSure(engine::Ref*) {
    // The delegate may remove the alert, and the removal below may drop its last owner; this
    // reference keeps the object alive until the method returns. The other two handlers need it
    // for the same reason.
    engine::RefPtr<Alert> keep(this);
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
