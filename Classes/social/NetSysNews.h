#pragma once

#include "engine/Layer.h"
#include "widgets/NetPublicDelegate.h"

#include <string>
#include <vector>

class Ans_S_PDK_SYSTEM_LEAVE_MSG;

namespace engine {
class Scene;
class ScrollView;
}  // namespace engine

// The message centre: personal messages (from the customer-service account) and system
// messages on two tabs, newest first. Each opening stores the answer's messages in the local
// message table and shows what the table holds.
class NetSysNews : public engine::Layer, public NetPublicDelegate {
public:
    static constexpr int kHeaderTag = 0;
    static constexpr float kEntryHeight = 100;
    static constexpr float kMinListHeight = 400;

    // Null when initialisation fails.
    static NetSysNews* create();
    bool init() override;
    // Stores the answer and returns a new scene holding a new message centre.
    static engine::Scene* createScene(const Ans_S_PDK_SYSTEM_LEAVE_MSG& answer);
    static const Ans_S_PDK_SYSTEM_LEAVE_MSG& storedNewsAnswer();

    engine::ScrollView* list(int tab) const { return tab == 0 ? privateScroll : systemScroll; }
    const std::vector<std::string>& texts(int tab) const { return tab == 0 ? privateTexts : systemTexts; }
    const std::vector<std::string>& dates(int tab) const { return tab == 0 ? privateDates : systemDates; }
    int currentTab = 0;

    void onBackMenu() override;
    void choseHeadMenu(int index) override;
    void choseSubHeadMenu(int) override {}
    void keyBackClicked() override { onBackMenu(); }

private:
    NetSysNews() = default;
    engine::ScrollView* buildList(float x);
    void drawList(engine::ScrollView* scroll, const std::vector<std::string>& contents,
                  const std::vector<std::string>& days);
    void showTab();

    engine::ScrollView* privateScroll = nullptr;
    engine::ScrollView* systemScroll = nullptr;
    std::vector<std::string> privateTexts;
    std::vector<std::string> privateDates;
    std::vector<std::string> systemTexts;
    std::vector<std::string> systemDates;
};
