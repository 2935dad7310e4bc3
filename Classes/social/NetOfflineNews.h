#pragma once

#include "engine/Layer.h"
#include "engine/TextFieldTTF.h"

#include <array>
#include <string>

namespace engine {
class Ref;
class Scene;
class ScrollView;
}  // namespace engine

// A page for replying to two sample messages that friends left; each entry folds open and
// closed and keeps the reply typed into it. Nothing opens it, and a reply is prepared but never
// sent: its fixed-layout record would go out without a frame header and break the stream.
class NetOfflineNews : public engine::Layer, public engine::TextFieldDelegate {
public:
    static constexpr int kEntries = 2;
    static constexpr int kMenuTag = 100;
    static constexpr int kToggleTagBase = 10;  // the toggles in the row's menu, apart from the input (tag i)
    static constexpr int kFieldTagBase = 20;
    static constexpr int kReplyTagBase = 40;
    static constexpr std::size_t kReplyBytes = 62;  // the record's text field holds 63 with its zero
    static constexpr int kSampleFriendId = 112470;
    // The layout's item (bar 20, menu 10, item 101), whose action does nothing.
    static constexpr int kLayoutBarTag = 20;
    static constexpr int kLayoutMenuTag = 10;
    static constexpr int kLayoutItemTag = 101;
    static constexpr int kOfflineMessageSub = 804;

    ENGINE_CREATE_FUNC(NetOfflineNews)
    static engine::Scene* createScene();
    bool init() override;
    // A frame holding a fixed-layout record at its cursor: an offline message (804) is decoded
    // and dropped. Nothing registers it.
    void handleMessageLogin(engine::Ref* object);

    void toggleEntry(engine::Ref* sender);
    void openField(engine::Ref* sender);
    void reply(engine::Ref* sender, unsigned events);
    // The field of an expanded entry; null when the entry is folded.
    engine::TextFieldTTF* field(int entry) const;

    bool touchBegan(engine::Touch*, engine::Event*) override { return false; }
    void keyBackClicked() override {}

    std::array<bool, kEntries> entryExpanded{true, false};
    std::array<std::string, kEntries> replyTexts{" ", " "};
    // The last reply prepared: GBK, cut at a character boundary to fit the record.
    std::string preparedReply;

protected:
    NetOfflineNews() = default;

private:
    void drawList();
    void keepReplies();

    engine::ScrollView* offlineScroll = nullptr;
    engine::Layer* container = nullptr;
    engine::Vec2 nextRowPos;
};
