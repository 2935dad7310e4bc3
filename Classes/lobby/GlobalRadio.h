#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/TouchDispatcher.h"
#include "widgets/ALertCustomNewDelegate.h"

#include <deque>
#include <string>
#include <string_view>

class DrawLayer;
class MsgBuffer;

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

// The process-wide broadcast manager. From its first use it observes "msg_rev_all" for the
// broadcast lines (sub 27) and their refusal (sub 34), sends the player's lines (one horn each),
// keeps the history of the last 20 lines and the queue of lines a ticker has still to show, sells
// horns when the player has none, and owns the two displays: the lobby broadcast panel (ticker,
// input field, history, horn badge, customer-service button) and the in-table ticker. Screens
// tell it through the scene flag whether the lobby panel takes touches. Main thread only.
class GlobalRadio : public engine::Node, public engine::TouchDelegate, public ALertCustomNewDelegate {
public:
    // One broadcast line: its kind (1 a player's line, 2 a system line) and its UTF-8 text.
    struct RadioLine {
        int type = 1;
        std::string text;
    };
    using Lines = std::deque<RadioLine>;

    static constexpr int kPlayerLine = 1;
    static constexpr int kSystemLine = 2;
    static constexpr std::size_t kMaxLines = 20;

    // Lobby panel children.
    static constexpr int kIconTag = 1;
    static constexpr int kHistoryTag = 2;
    static constexpr int kFieldTag = 3;
    static constexpr int kTickerLabelTag = 4;
    static constexpr int kBoxTag = 5;
    static constexpr int kArrowTag = 11;
    static constexpr int kBadgeTag = 12;
    static constexpr int kCountTag = 13;
    // In-table ticker children: the strip, and in it the holder of the text lines.
    static constexpr int kStripTag = 10;
    static constexpr int kHolderTag = 9;

    static constexpr int kTouchPriority = -129;
    static constexpr int kFieldTouchPriority = -141;

    // The manager, created on first use; never null.
    static GlobalRadio* GetRadioObject();
    // Stops observing and frees the manager, its lists and its displays; the next use creates
    // a fresh one.
    static void RemoveObject();

    // Records the owner of the broadcast panel: 1 the lobby, 0 or -2 another scene (the panel
    // takes no touches), -1 the lobby keeps the panel when it leaves the stage.
    static void set_scene_flag(int flag);
    static int sceneFlag();

    // The lobby broadcast panel, for the lobby to add at z 10; the lobby calls it with
    // (58, 400 - visible origin y). An earlier panel is released first.
    static engine::Node* CreateRadioLayer(int x, int y);
    // Clears the keyboard's hint and action button, removes the panel and forgets it; nothing
    // when there is none.
    static void ReleaseRadioLayer();
    static engine::Node* radioLayer();
    // Redraws the horn badge with the horn count.
    static void updateinfo();

    // The in-table ticker at (x, y): a clipped strip whose clip rectangle follows the screen.
    static engine::Node* CreateRadioLayerForGameRun(int x, int y);
    // Removes the in-table ticker and leaves in-table mode.
    static void ReleaseRadioLayerForGameRun();
    static bool inGameRun() { return bIsGame; }
    static DrawLayer* tickerLayer() { return layer2; }

    // The byte index of the first UTF-8 character boundary at or after byte n, stepping from the
    // start by whole characters, within 1..size; 0 for an empty text, -1 when it is shorter than n.
    static int utflengh(std::string_view text, int n);

    // The history (created when absent) and the ticker queue (null until a display is built).
    static Lines& getRadioQueue();
    static Lines* displayQueue() { return DisplayRecord; }
    // Appends to the history when it exists, keeping the newest 20.
    static void addRadioQueue(const RadioLine& line);
    // Appends to the ticker queue when it exists, keeping the newest 20.
    static void addDisplayQueue(const RadioLine& line);

    // Sends what the panel's input field holds; installed as the field's keyboard-closed callback.
    static void SpecialCallbackforradio();
    void sendmenucallback();
    // Sends one GBK line (cut to 48 characters) for one horn.
    void SendRadio(const std::string& gbkLine);
    void NetRadioCallback(engine::Ref* object);

    // The customer-service button.
    void menuCallBack(engine::Ref* sender);

    // The ticker step, and the timer step of both tickers.
    void PlayRadioTip();
    void autoremoveext(float dt);
    void autoremove2();
    void autoremove();

    // The no-horn alert's sure button buys horns.
    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override {}

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    int panelState = 0;  // 0 closed, 1 input field open, 2 history open
    int panelStateBeforeHistory = 0;
    bool lineShowing = false;
    int textOffsetX = 0;

private:
    GlobalRadio() = default;

    static engine::RefPtr<engine::Layer> layer;
    static DrawLayer* layer2;  // retained while it exists
    static Lines* DisplayRecord;
    static Lines* RadioRecord;
    static bool bIsGame;

    void receiveLine(int type, const std::string& text);
    void openInputField(bool fromIcon);
    void removeInputField();
    void openHistory();
    void closeHistory();
    void offerHorns(bool carrierFirst);
    void playInLobby(const RadioLine& line);
    void playInTable(const RadioLine& line);
    void stripHome(engine::Node* strip, float raise) const;
    engine::Node* panelChild(int tag) const;

    int sceneFlag_ = 1;
    engine::Vec2 tickerHome_;
    std::size_t tickerLineCount_ = 1;
};
