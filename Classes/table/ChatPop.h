#pragma once

#include "engine/LayerColor.h"

#include <array>
#include <deque>
#include <string>

namespace engine {
class ScrollView;
}
class CursorTextField;
class MsgBuffer;

// One chat history entry: 1 a system broadcast, 2 a horn line, 3 a table-chat line; "name:text"
// in UTF-8.
struct chatinfo {
    int type = 0;
    std::string text;
};

// The table's chat panel, and the speech bubbles and faces drawn at the seats. Quick phrases and
// faces travel as codes "/1" ... "/100". Touches at -142, swallowing. Main thread.
class ChatPop : public engine::LayerColor {
public:
    static constexpr int kPanelTag = 2005;
    static constexpr int kHistoryLimit = 20;
    static constexpr int kChatBytes = 62;
    static constexpr int kHornCharacters = 32;
    static constexpr int kTouchPriority = -142;
    // The quick phrases (GBK); the first eight have codes "/1" ... "/8".
    static const std::array<const char*, 10> arraycontent;
    // Picture stems of the poker emotions ("/9" ... "/18") and the game faces ("/19" ... "/30").
    static const std::array<const char*, 10> arraypic;
    static const std::array<const char*, 12> arraypic2;
    // Codes 0-7 are phrases, 8-17 poker emotions, 18-29 game faces.
    static constexpr int kPhraseCodes = 8;
    static constexpr int kFirstEmotion = 8;
    static constexpr int kFirstFace = 18;
    static constexpr int kLastFace = 29;

    // The open panel, made when there is none.
    static ChatPop* getInstance();
    static bool isempty();
    // Forgets the panel (whoever removes its node removes it).
    static void releasePanel();
    // The table left the stage: its bubble layer and panel are gone.
    static void tableExited(const engine::Node* table);

    // The history, created on first use and kept for the run.
    static std::deque<chatinfo>& getChatQueue();
    // No history, as at launch.
    static void dropHistory();
    // Appends when the history exists, dropping the oldest beyond 20 entries.
    static void addChatQueue(const chatinfo& entry);

    // A received table-chat line (sub 409).
    static void chatMessageCallback(const MsgBuffer& frame);
    // The horn count into an open panel's badge.
    static void updateinfo();
    // The keyboard closed: sends what the open panel's input line holds.
    static void SpecialCallback();

    void sendbutCallback(engine::Ref* sender);
    CursorTextField* inputField() const { return textField; }
    int tab() const { return currentTab; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    ChatPop() = default;
    static ChatPop* create(engine::Color4B colour);
    bool initWithColor(engine::Color4B colour);
    void updatetab(int tab);
    engine::ScrollView* buildPhraseView();
    engine::ScrollView* buildHistoryView();
    void closePanel();
    void sendHornLine(const std::string& text);
    void sendTableLine(const std::string& text);
    static bool hitOn(engine::Node* node, engine::Vec2 location);

    int currentTab = 0;
    int previousTab = 0;
    engine::Node* ccbNode = nullptr;
    float touchStartY = 0;
    engine::ScrollView* historyView = nullptr;
    engine::ScrollView* currentView = nullptr;
    CursorTextField* textField = nullptr;
};
