#pragma once

#include "engine/Layer.h"
#include "widgets/NetPublicDelegate.h"

#include <string>

class Ans_S_HOME_CLIENT_RQUEST_FRIEND;

namespace engine {
class Ref;
class Scene;
class ScrollView;
}  // namespace engine

// The friends page: the rows of the last friend list, the chat with a friend after fetching the
// friend's waiting messages (828), the search-and-add panel and the answers to a friend request.
class NetAddFriend : public engine::Layer, public NetPublicDelegate {
public:
    static constexpr float kRowHeight = 79;
    static constexpr int kAddMenuTag = 20;
    static constexpr int kSearchPanelTag = 21;
    static constexpr int kFriendTaskSlot = 6;
    static constexpr std::uint32_t kFriendTaskCount = 9;

    // Null when initialisation fails.
    static NetAddFriend* create();
    bool init() override;
    // A new scene holding a new page showing the answer.
    static engine::Scene* scene(const Ans_S_HOME_CLIENT_RQUEST_FRIEND& answer);
    // Keeps the friend list for the run and draws its rows.
    void setFrindInfo(const Ans_S_HOME_CLIENT_RQUEST_FRIEND& answer);
    static const Ans_S_HOME_CLIENT_RQUEST_FRIEND& storedFriendList();
    // Rows drawn: the friend count, bounded by every parallel list.
    static int rowCount();

    void handleMessageLogin(engine::Ref* object);
    void openSearch(engine::Ref* sender);
    void chooseFriend(int row);

    engine::Node* rowContainer() const { return container; }
    engine::ScrollView* friendList() const { return friendScroll; }

    void onBackMenu() override;
    void choseHeadMenu(int) override {}
    void choseSubHeadMenu(int) override {}
    void keyBackClicked() override { onBackMenu(); }

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    int returnTarget = 0;
    int selectedIndex = -1;

private:
    NetAddFriend() = default;
    void updateTheFriendInfomation();
    void hint(float dt);

    engine::ScrollView* friendScroll = nullptr;
    engine::Layer* container = nullptr;
    engine::Vec2 touchStart;
    std::string selectedName;
    std::string selectedImageId;
    int selectedSex = 0;
    int selectedId = 0;
};
