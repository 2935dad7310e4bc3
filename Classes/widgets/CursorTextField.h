#pragma once

#include "engine/Geometry.h"
#include "engine/TextFieldTTF.h"
#include "engine/TouchDispatcher.h"

#include <string>

namespace engine {
class Action;
class Sprite;
}  // namespace engine

// A one-line text input with a blinking cursor and a byte limit. It keeps two copies of the
// text: what is shown (cut to whole UTF-8 characters within the limit) and everything typed.
// A tap on the field opens the soft keyboard and a tap elsewhere closes it (a drag does
// neither); touches are claimed without swallowing, so what lies under the field sees them too.
// When the keyboard opens, the field's keyboard type is passed to the Java host; when any field's
// keyboard closes, endcallback and then endcallback2 run. Main thread.
class CursorTextField : public engine::TextFieldTTF,
                        public engine::TextFieldDelegate,
                        public engine::TouchDelegate {
public:
    using EndCallback = void (*)();
    static inline EndCallback endcallback = nullptr;
    static inline EndCallback endcallback2 = nullptr;

    static constexpr int kDefaultTouchPriority = -128;
    static constexpr int kResumedTouchPriority = 10;

    // An empty field in the font; `placeholder` is shown while it is empty. A non-empty `text`
    // is shown (not cut) with the cursor after it, while the typed text stays empty.
    static CursorTextField* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& text,
                                                     const std::string& fontName, float fontSize, int byteLimit);
    ~CursorTextField() override;

    const std::string& getInputText() const { return shownText; }
    const std::string& getRealText() const { return realText; }
    // Replaces the typed text; unless the text is empty or "\n" it is also shown, cut to the limit.
    void setStringext(const std::string& text);
    // Shows the text (the shown copy follows it; the typed text stays) and moves the cursor after it.
    void setString(const std::string& text) override;

    void openIME();
    void closeIME();

    // The priority used the next time the field enters the stage.
    void setTouchPriority(int priority) { fieldTouchPriority = priority; }
    void removetouch();
    // Takes touches again, at priority 10.
    void resumetouch();
    // While set, taps neither open nor close the keyboard.
    void setabletouch() { tapsIgnored = 1; }
    void cancelabletouch() { tapsIgnored = 0; }

    // The tap rectangle's size; only the first call counts.
    void setRect(engine::Size size);
    // The tap rectangle around the anchor, in the field's own space, at least 50 wide.
    engine::Rect getRect() const;
    bool isInTextField(const engine::Touch* touch) const;

    void setColorE(engine::Color3B colour) { setColor(colour); }
    // Masked: every character shows as '*' (a password); the texts themselves stay as typed.
    void setMasked(bool masked);
    // Typed text black from now on, unless a colour mode is set already.
    void setColorExt();
    // Colour mode 1 (black) or 2 (white) when none is set; anything else is ignored.
    void setColorExtparm(int mode);
    void resumeCursorPostion();

    // The Java host's keyboard; a method the host lacks is skipped.
    static void setInput(int type, int flags);
    static void setInputBut(int button);
    static void setHintText(const std::string& text);
    // Whether the host's keyboard covers the screen (then each insertion closes it).
    static bool isFullScreen();

    engine::Sprite* getCursor() const { return cursorSprite; }

    // Asked of the host when the keyboard opens: 0 nothing, 1 "setInputType" (0, 0), 2 (2, 0).
    int keyboardType = 0;

    void onEnter() override;
    void onExit() override;

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* deletedText, int length) override;

protected:
    void didAttachWithIME() override;
    void didDetachWithIME() override;

private:
    CursorTextField() = default;
    bool initField(const std::string& placeholder, const std::string& text, const std::string& fontName,
                   float fontSize, int limit);
    // The text cut to whole UTF-8 characters within the byte limit, when it is longer than the limit.
    std::string cutToLimit(const std::string& text) const;
    void showShownText();
    void moveCursorAfterText();

    engine::Vec2 touchBeginPoint;
    engine::Sprite* cursorSprite = nullptr;
    engine::Action* cursorAction = nullptr;
    engine::Vec2 cursorStartPosition;
    int tapsIgnored = 0;
    std::string shownText;
    std::string realText;
    int byteLimit = 0;
    bool rectSet = false;
    engine::Size touchRectSize;
    int fieldTouchPriority = kDefaultTouchPriority;
    int colorMode = 0;
    bool masked = false;
};
