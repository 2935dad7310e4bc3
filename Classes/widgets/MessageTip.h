#pragma once

#include "engine/Array.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// The table's state images beside a seat (MessageTip mode 1).
enum _message_Tip {
    TIP_PREPARE = 0,      // stays until its owner removes it
    TIP_CALL_NO = 1,
    TIP_CALL_YES = 2,
    TIP_GRAB_NO = 3,
    TIP_GRAB_YES = 4,
    TIP_CALL_ONE = 5,
    TIP_CALL_TWO = 6,
    TIP_CALL_THREE = 7,
    TIP_PASS = 8,         // 0.5 s
    TIP_DOUBLE2 = 9,
    TIP_DOUBLE4 = 10,
    TIP_DOUBLE8 = 11,
    TIP_NO_DOUBLE = 12,
};

// Mode 0, the toast: texts shown one after another in a banner near the bottom of the screen,
// each for 2 s; the layer removes itself once its queue is empty. There is one toast layer at a
// time, on the scene that was running when it was made; asking for it drops the texts still
// waiting, so of several toasts asked for in a row only the newest waits behind the one shown.
// Mode 1: a state image that pops in at the layer's origin and removes itself when its time is
// over (TIP_PREPARE never by itself). Toasts take no touches. Main thread.
class MessageTip : public engine::Layer {
public:
    static constexpr int kZOrder = 1000;
    static constexpr float kTextSeconds = 2;

    // The toast layer, made and added to the running scene when there is none; an existing one
    // first forgets the texts still waiting.
    static MessageTip* sharedMessageTip();
    // Mode 0: an empty toast layer. Mode 1: the state image `tip`; null for an unknown image.
    static MessageTip* create(int mode, int tip);
    ~MessageTip() override;

    // Queues a UTF-8 text; it is shown as it stands.
    void setString(const std::string& text);

    void update(float dt) override;
    void onExit() override;

    // The text shown now (mode 0), empty before the first.
    std::string shownText() const;
    std::size_t waitingCount() const { return tipQueue->count(); }

private:
    MessageTip() = default;
    bool initWithMode(int mode, int tip);
    void showText(const std::string& text);

    double tipTimeLeft = 0;
    engine::Sprite* tipBackground = nullptr;
    engine::LabelTTF* tipLabel = nullptr;
    int tipMode = 0;
    engine::RefPtr<engine::Array> tipQueue;
};
