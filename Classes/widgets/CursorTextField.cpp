/*
 * A text field with a blinking cursor, an optional mask and a byte limit on input. shownText holds
 * the readable text and showShownText is the path that puts it on the label, as it is or as stars,
 * and then moves the cursor. realText follows the input separately and is not cut to the limit. On
 * entering the scene the field makes itself its own text delegate and registers for touches; a tap
 * inside opens the keyboard and a tap outside closes it. Keyboard settings go to the Java host.
 */
#include "widgets/CursorTextField.h"

#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FontMetrics.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "platform/JavaHost.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

namespace {

constexpr float kCursorWidth = 4;
constexpr float kMinimumTapWidth = 50;
// The most bytes the shown text keeps after a cut.
constexpr std::size_t kMaxCutBytes = 99;

engine::Sprite* makeCursor(float fontSize) {
    const int width = static_cast<int>(kCursorWidth);
    const int height = std::max(1, static_cast<int>(fontSize));
    // Four bytes per pixel, all 0xFF, give opaque white: a font size of 24 makes 4 x 24 pixels,
    // 384 bytes.
    const std::vector<std::uint8_t> white(static_cast<std::size_t>(width * height * 4), 0xFF);
    engine::Texture2D* texture = engine::Texture2D::create();
    texture->initWithData(white.data(), width, height);
    return engine::Sprite::createWithTexture(texture);
}

engine::TouchDispatcher* touchDispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }

}  // namespace

CursorTextField* CursorTextField::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& text,
                                                           const std::string& fontName, float fontSize,
                                                           int byteLimit) {
    auto* field = new (std::nothrow) CursorTextField();
    if (field != nullptr && field->initField(placeholder, text, fontName, fontSize, byteLimit)) {
        field->autorelease();
        return field;
    }
    delete field;
    return nullptr;
}

CursorTextField::~CursorTextField() {
    // Asks for an existing director, so destroying a field during shutdown does not create a new
    // one.
    if (engine::Director* director = engine::Director::instanceIfExists()) {
        director->getTouchDispatcher()->removeDelegate(this);
    }
}

bool CursorTextField::initField(const std::string& placeholder, const std::string& text, const std::string& fontName,
                                float fontSize, int limit) {
    if (!initWithString("", fontName, fontSize, engine::Size(), engine::TextHAlignment::Left,
                        engine::TextVAlignment::Top)) {
        return false;
    }
    if (!placeholder.empty()) setPlaceHolder(placeholder);

    cursorSprite = makeCursor(fontSize);
    if (cursorSprite == nullptr) return false;
    // Taken while the label is still empty; moveCursorAfterText later changes x and keeps this
    // height.
    cursorStartPosition = engine::Vec2(0, getContentSize().height * 0.5f);
    cursorSprite->setPosition(cursorStartPosition);
    cursorSprite->setVisible(false);
    addChild(cursorSprite);
    // Half a second per blink. The action also runs while the cursor is hidden.
    cursorAction = engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(0.25f), engine::FadeIn::create(0.25f)));
    cursorSprite->runAction(cursorAction);

    if (!text.empty()) {
        // The initial text is shown whole; the limit applies to setStringext and to typing.
        shownText = text;
        setColor(engine::Color3B::BLACK);
        showShownText();
    }
    byteLimit = limit;
    setColor(engine::Color3B::BLACK);
    return true;
}

// A negative limit means none, and text that fits is returned unchanged. Otherwise the limit is
// rounded down to a multiple of three, capped at kMaxCutBytes, and filled with whole characters.
// With a limit of 20, seven three-byte characters (21 bytes) are cut to 18 bytes, six characters.
std::string CursorTextField::cutToLimit(const std::string& text) const {
    if (byteLimit < 0 || text.size() <= static_cast<std::size_t>(byteLimit)) return text;
    const std::size_t most = std::min(static_cast<std::size_t>(byteLimit / 3 * 3), kMaxCutBytes);
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t length = engine::FontMetrics::characterLength(text, end);
        if (end + length > most) break;
        end += length;
    }
    return text.substr(0, end);
}

// Sets the shown text alone: nothing is cut and realText keeps its value.
void CursorTextField::setString(const std::string& text) {
    shownText = text;
    showShownText();
}

void CursorTextField::setMasked(bool mask) {
    masked = mask;
    showShownText();
}

void CursorTextField::showShownText() {
    if (!masked) {
        // The qualified call is needed: this class's own setString would store the stars in
        // shownText and call back into this method.
        TextFieldTTF::setString(shownText);
    } else {
        std::string stars;
        // Steps by character, not by byte, so a three-byte character gives one star. Because
        // shownText keeps the plain text, unmasking can restore it.
        for (std::size_t at = 0; at < shownText.size(); at += engine::FontMetrics::characterLength(shownText, at)) {
            stars += '*';
        }
        TextFieldTTF::setString(stars);
    }
    moveCursorAfterText();
}

void CursorTextField::moveCursorAfterText() {
    if (cursorSprite == nullptr) return;
    const float x = getString().empty() ? 0 : getContentSize().width;
    cursorSprite->setPosition(x, cursorStartPosition.y);
}

void CursorTextField::setStringext(const std::string& text) {
    realText = text;
    // An empty text or a lone newline is recorded in realText but leaves the display as it was.
    if (text.empty() || text == "\n") return;
    shownText = cutToLimit(text);
    showShownText();
}

void CursorTextField::openIME() {
    cursorSprite->setVisible(true);
    attachWithIME();
}

void CursorTextField::closeIME() {
    cursorSprite->setVisible(false);
    detachWithIME();
}

void CursorTextField::removetouch() { touchDispatcher()->removeDelegate(this); }

// Registers with kResumedTouchPriority, which is separate from the fieldTouchPriority used by
// onEnter.
void CursorTextField::resumetouch() { touchDispatcher()->addTargetedDelegate(this, kResumedTouchPriority, false); }

void CursorTextField::setRect(engine::Size size) {
    // The first size given stays; later calls are ignored.
    if (rectSet) return;
    rectSet = true;
    touchRectSize = size;
}

// The rectangle is relative to the anchor point, to match the touch conversion in isInTextField. A
// 30 x 20 field anchored at its middle is widened to 50 and gives (-25, -10, 50, 20), so a short
// or empty text can still be tapped.
engine::Rect CursorTextField::getRect() const {
    engine::Size size = rectSet ? touchRectSize : getContentSize();
    size.width = std::max(size.width, kMinimumTapWidth);
    const engine::Vec2 anchor = getAnchorPoint();
    return engine::Rect(-size.width * anchor.x, -size.height * anchor.y, size.width, size.height);
}

bool CursorTextField::isInTextField(const engine::Touch* touch) const {
    return getRect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

void CursorTextField::setColorExt() {
    if (colorMode == 0) colorMode = 1;
}

void CursorTextField::setColorExtparm(int mode) {
    // The first valid mode is final. Mode 1 turns the text black and mode 2 white, at the next
    // typed input.
    if (colorMode == 0 && (mode == 1 || mode == 2)) colorMode = mode;
}

void CursorTextField::resumeCursorPostion() { cursorSprite->setPosition(cursorStartPosition); }

void CursorTextField::setInput(int type, int flags) {
    platform::JavaHost::current()->callVoid("setInputType", "(II)V", {type, flags});
}

void CursorTextField::setInputBut(int button) {
    platform::JavaHost::current()->callVoid("setInputBut", "(I)V", {button});
}

void CursorTextField::setHintText(const std::string& text) {
    platform::JavaHost::current()->callVoid("setHintText", "(Ljava/lang/String;)V", {text});
}

bool CursorTextField::isFullScreen() {
    // No answer from the host counts as not full screen.
    return platform::JavaHost::current()->callInt("getInputKeyboardStatus", "()I", {}).value_or(0) != 0;
}

void CursorTextField::onEnter() {
    TextFieldTTF::onEnter();
    // Routes the insert, delete and keyboard events of the base class to the handlers below.
    setDelegate(this);
    touchDispatcher()->addTargetedDelegate(this, fieldTouchPriority, false);
}

void CursorTextField::onExit() {
    touchDispatcher()->removeDelegate(this);
    TextFieldTTF::onExit();
}

bool CursorTextField::touchBegan(engine::Touch* touch, engine::Event*) {
    touchBeginPoint = touch->getLocationInView();
    // Claims touches outside the field as well, since touchEnded needs them to close the keyboard.
    return true;
}

void CursorTextField::touchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 end = touch->getLocationInView();
    // Truncation forgives movement of less than one unit: 0.8 becomes 0 and still counts as a tap,
    // 1.2 becomes 1 and does not.
    const int movedX = static_cast<int>(end.x - touchBeginPoint.x);
    const int movedY = static_cast<int>(end.y - touchBeginPoint.y);
    if (movedX != 0 || movedY != 0) {
        touchBeginPoint = engine::Vec2(-1, -1);
        return;
    }
    if (tapsIgnored != 0) return;
    // Closing the keyboard can run the end callbacks, which may release this field.
    engine::RefPtr<CursorTextField> keep(this);
    if (isInTextField(touch)) {
        openIME();
    } else {
        closeIME();
    }
}

bool CursorTextField::onTextFieldInsertText(engine::TextFieldTTF*, const char* text, int length) {
    const std::string typed(text, static_cast<std::size_t>(std::max(length, 0)));
    if (colorMode == 1) setColor(engine::Color3B::BLACK);
    if (colorMode == 2) setColor(engine::Color3B::WHITE);
    // Runs before the newline check, so realText also receives a lone newline that is not shown.
    realText += typed;
    if (typed.empty() || typed == "\n") return true;
    // The limit covers old and new text together, so input beyond it is cut from the end.
    shownText = cutToLimit(shownText + typed);
    showShownText();
    if (isFullScreen()) closeIME();
    return true;
}

bool CursorTextField::onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, int) {
    shownText = std::string(engine::FontMetrics::withoutLastCharacter(shownText));
    // Brings realText back in line with the display, dropping anything it held beyond the shown
    // text.
    realText = shownText;
    showShownText();
    return true;
}

void CursorTextField::didAttachWithIME() {
    // Other keyboard types leave the host's input settings unchanged.
    if (keyboardType == 1) setInput(0, 0);
    if (keyboardType == 2) setInput(2, 0);
    cursorSprite->setVisible(true);
    if (!shownText.empty()) moveCursorAfterText();
}

void CursorTextField::didDetachWithIME() {
    // Either callback may release the field, and endcallback2 is still read after the first has
    // run.
    engine::RefPtr<CursorTextField> keep(this);
    cursorSprite->setVisible(false);
    if (endcallback != nullptr) endcallback();
    if (endcallback2 != nullptr) endcallback2();
}
