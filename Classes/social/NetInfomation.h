#pragma once

#include "engine/Layer.h"
#include "model/FixedRecords.h"
#include "widgets/NetPublicDelegate.h"

#include <string>

class Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO;
class S_ZJH_USER_INFO_NEW;

// The player's own profile page: head image, account data, balances, VIP state, results,
// contact data and gifts, with the head-image change, the edit form and the two account pages.
// Every drawing reads the cached own-profile record, which outlives the page. Main thread.
class NetInfomation : public engine::Layer, public NetPublicDelegate {
public:
    static constexpr int kBackToTasks = 0;
    static constexpr int kBackToLobby = 1;
    static constexpr int kHeaderTag = 1;
    static constexpr int kContentTag = 2;
    static constexpr int kHeadImageTag = 3;
    static constexpr int kHeadFrameTag = 4;
    static constexpr int kActionMenuTag = 5;
    static constexpr int kGiftStripTag = 6;
    static constexpr int kVipBadgeTag = 7;

    // Null when initialisation fails. Background and header only.
    static NetInfomation* create();
    ~NetInfomation() override;
    // Copies the record into the cached profile and draws it; the flag is not used.
    void setMyinfo(const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& record, bool);
    // Replaces the running scene with a new page of this record (broadcast flag 0).
    static void openWithRecord(const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& record, int backTarget);
    // The task screen's and the edit form's opening on a profile answer: copies the item counts
    // into the data store, then opens a page of the answer.
    static void openFromAnswer(const Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO& answer, int backTarget);
    // The gift, goods and horn counts of an own-profile answer into the data store.
    static void storeGiftCounts(const S_ZJH_USER_INFO_NEW& other);

    // The own-profile record every page draws.
    static S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& cachedProfile();
    // The profile page that was initialised last and is still alive, else null.
    static NetInfomation* lastProfilePage();
    // The back target of the page that opened an account page (security questions, password)
    // last: the profile page it returns to leads back there too.
    static int accountPageBackTarget();
    // The host app reported a new head-image id (main thread): an id that is no valid image id
    // is dropped; otherwise it is sent (809), stored in the login record, the head-image task
    // marked done and the last page's head redrawn when that page is alive.
    static void callbackUpdateHead(const std::string& imageId);
    // "VIP" line of the profile (GBK).
    static std::string vipText();
    // The win rate text: "0" without games, else the rounded-down percentage with "%".
    static std::string winRateText(int win, int fail);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override { backMainFace(); }
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    void onBackMenu() override { backMainFace(); }
    void choseHeadMenu(int) override {}
    void choseSubHeadMenu(int) override {}

    void gotoChangeInfo(engine::Ref*);
    void gotoPasswordProtect(engine::Ref*);
    void gotoChangePassword(engine::Ref*);
    void upMyImage();

    // 1: back returns to the lobby; 0: back asks for the task states and opens the task screen.
    int backTarget = kBackToTasks;

private:
    NetInfomation() = default;
    void updateTheInfomation();
    void addHead(engine::Node* content, const std::string& imageId);
    void backMainFace();
    void NetInfoCallBack(engine::Ref* object);

    bool taskScreenOpened_ = false;
};
