#pragma once

#include "engine/Layer.h"
#include "engine/TextFieldTTF.h"
#include "social/CaretFieldDelegate.h"
#include "widgets/ALertCustomNewDelegate.h"
#include "widgets/NetPublicDelegate.h"

#include <string>
#include <vector>

namespace engine {
class Ref;
class Scene;
class ScrollView;
}  // namespace engine

// The one-to-one chat with a friend or the customer-service account: the conversation kept in
// the local message table, new messages sent (218) and stored, the peer's messages drawn while
// the page is open, and the friend's deletion.
class NetLeaveInfo : public engine::Layer,
                     public CaretFieldDelegate,
                     public ALertCustomNewDelegate,
                     public NetPublicDelegate {
public:
    static constexpr int kBackToFriends = 0;
    static constexpr int kBackToService = 1;
    static constexpr int kFieldTag = 7;
    static constexpr int kStripTag = 0;
    static constexpr int kSendMenuTag = 10;
    static constexpr int kSendButtonTag = 11;
    static constexpr int kDeleteMenuTag = 12;
    static constexpr int kTooLongAlertTag = 7;
    static constexpr int kMaxCharacters = 21;
    static constexpr std::size_t kMaxBytes = 63;
    static constexpr float kRowHeight = 90;
    static constexpr float kMinListHeight = 270;

    // Stores the peer in the class statics and returns a new scene holding a new chat page.
    static engine::Scene* createScene(int friendId, const std::string& name, int newCount, const std::string& imageId,
                                      int sex, int backType);
    static NetLeaveInfo* create();
    bool init() override;

    static inline int friendId = 0;
    static inline std::string pName;
    static inline std::string pImageId = "0";
    static inline int friendNewNum = 0;
    static inline int friendsex = 0;
    static inline int backType = kBackToFriends;

    void handleMessageLogin(engine::Ref* object);
    void sendMessage(engine::Ref* sender);
    void deleteFriend(engine::Ref* sender);

    engine::ScrollView* chatList() const { return chatScroll; }
    const std::vector<engine::Node*>& rows() const { return rowLayers; }
    engine::TextFieldTTF* field() const { return inputField; }

    // Over 21 characters, the alert offers to cut the text.
    void fieldClosed(engine::TextFieldTTF* sender) override;

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int) override {}
    void closeMyself() override { onBackMenu(); }

    void onBackMenu() override;
    void choseHeadMenu(int) override {}
    void choseSubHeadMenu(int) override {}
    void keyBackClicked() override { onBackMenu(); }

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

private:
    NetLeaveInfo() = default;
    void readConversation();
    engine::Node* buildRow(const std::string& text, bool own) const;
    void addRow(const std::string& text, bool own);
    void alert(const char* gbk, int tag);

    std::vector<engine::Node*> rowLayers;  // children of the list's container
    engine::ScrollView* chatScroll = nullptr;
    engine::Layer* container = nullptr;
    std::vector<std::string> chatTexts;
    std::vector<std::string> chatDirections;
    std::vector<std::string> sentTexts;
    engine::TextFieldTTF* inputField = nullptr;
};
