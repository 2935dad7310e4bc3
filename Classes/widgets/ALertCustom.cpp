/*
 * Shows a modal dialog made of pictures and reports the chosen button to its delegates. create
 * prepares the veil and the touch settings, and setAlert then adds the panel, the text and the
 * buttons. touchBegan compares each touch with the button pictures and passes a hit to answer,
 * which calls the delegates and closes the dialog. Without a panel the dialog still claims
 * touches, but only the back key closes it.
 */
#include "widgets/ALertCustom.h"

#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

#include <new>

ALertCustom* ALertCustom::create() {
    auto* dialog = new (std::nothrow) ALertCustom();
    if (dialog != nullptr && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool ALertCustom::init() {
    if (!Layer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* veil = engine::LayerColor::create(engine::Color4B(255, 255, 255, 80), window.width, window.height);
    veil->setPosition(0, 0);
    addChild(veil);
    setZOrder(kZOrder);
    setKeypadEnabled(true);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void ALertCustom::setAlert(std::string_view content, std::string_view, std::string_view, std::string_view cancel) {
    panelImage = engine::Sprite::create("321t/bj.png");
    if (panelImage == nullptr) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size panel = panelImage->getContentSize();
    panelImage->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(panelImage);

    const std::string text = Util::a2u(content);
    const int characters = NetGameHelp::my_strlen_utf8_c(text);
    if (!text.empty()) {
        engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica", 25,
                                                           engine::Size(panel.width * 0.8f, panel.height * 0.5f),
                                                           engine::TextHAlignment::Left);
        label->setAnchorPoint(engine::Vec2(0, 0));
        // A text of up to 11 characters sits 20 units lower: on a 300 high panel its box starts at
        // y 100, a longer one's at 120.
        label->setPosition(40, panel.height * 0.5f - 30 - (characters <= 11 ? 20 : 0));
        panelImage->addChild(label);
    }

    // More than 24 characters push the buttons down by 15, from 115 to 100 on a 300 high panel.
    const float buttonY = panel.height * 0.5f - 35 - (characters > 24 ? 15 : 0);
    sureImage = engine::Sprite::create("321t/qd.png");
    if (sureImage != nullptr) {
        // Alone, the sure picture is centred; with a cancel text the two stand 72 units either
        // side of the middle.
        sureImage->setPosition(panel.width * 0.5f - (cancel.empty() ? 0 : 72), buttonY);
        panelImage->addChild(sureImage);
    }
    if (!cancel.empty()) {
        cancelImage = engine::Sprite::create("321t/c.png");
        if (cancelImage != nullptr) {
            cancelImage->setPosition(panel.width * 0.5f + 72, buttonY);
            panelImage->addChild(cancelImage);
        }
    }

    // The start scale is tiny but not zero, so the panel's transform can still be inverted when
    // touchBegan converts a touch during the half second of growth.
    panelImage->setScale(0.001f);
    panelImage->runAction(engine::ScaleTo::create(0.5f, 1));
}

void ALertCustom::registerWithTouchDispatcher() {
    // Lower numbers are served first, so -1000 comes before the -154 of the standings popup. The
    // true makes a claimed touch stop here.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool ALertCustom::touchBegan(engine::Touch* touch, engine::Event*) {
    if (panelImage == nullptr) return true;
    // The button boxes are in the panel's coordinates, so the touch is converted to them first;
    // this also allows for the panel's current scale.
    const engine::Vec2 point = panelImage->convertTouchToNodeSpace(touch);
    if (sureImage != nullptr && sureImage->boundingBox().containsPoint(point)) {
        answer(true);
    } else if (cancelImage != nullptr && cancelImage->boundingBox().containsPoint(point)) {
        answer(false);
    }
    // Claims the touch even when it hit no button. After answer the dialog may already be
    // destroyed, so no member may be used here.
    return true;
}

void ALertCustom::answer(bool sure) {
    // A delegate may remove the dialog inside its callback; this reference keeps it alive until
    // the last line of the method has run.
    engine::RefPtr<ALertCustom> keep(this);
    if (marryDelegate != nullptr) {
        if (sure) {
            marryDelegate->touchInSureMarry(marryRecord);
        } else {
            marryDelegate->touchInCanleMarry(marryRecord);
        }
    }
    // Read only after the marriage callback has returned, so a delegate cleared in that callback
    // is not called.
    if (customDelegate != nullptr) {
        if (sure) {
            customDelegate->touchInSureButton(getTag());
        } else {
            customDelegate->touchInCanleButton(getTag());
        }
    }
    removeFromParentAndCleanup(true);
}

void ALertCustom::keyBackClicked() { removeFromParentAndCleanup(true); }
