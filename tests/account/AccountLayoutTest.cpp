// The account screens as the player sees them, checked for texts and images that cannot be read
// or reached.
#include "account/HelloScene.h"
#include "account/NetGameLogon.h"
#include "account/NetPassWord.h"
#include "account/NetRegister.h"
#include "account/NetSetNewPassWord.h"
#include "account/NetVersionUpdate.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/CaseNames.h"
#include "support/LayoutCheck.h"
#include "support/LoggedInFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Wraps a page that is created as a plain node, so it can be run like the screens that supply
// their own scene.
engine::Scene* sceneWith(engine::Node* page) {
    engine::Scene* scene = engine::Scene::create();
    if (page != nullptr) scene->addChild(page);
    return scene;
}

struct AccountState {
    const char* name;
    std::function<engine::Scene*()> scene;
    // Then, on the running scene: a popup opened over it, or nothing.
    std::function<void(testsupport::ClientHarness&)> then;
};

// GoogleTest finds this overload through the argument's namespace and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const AccountState& state, std::ostream* out) { *out << state.name; }

// Needs a running scene to attach to, so it can only be used from a state's second step. The mode
// selects which of the three prompts is shown.
void versionPrompt(int mode) {
    NetVersionUpdate* prompt = NetVersionUpdate::create();
    // A message of realistic length, so the check covers text that has to fit inside the prompt.
    prompt->setUpdateAlert("修复了一些问题，新增比赛场和好友私聊，建议更新到最新版本", mode);
    // The high z-order draws the prompt above the scene's other children.
    engine::Director::getInstance()->getRunningScene()->addChild(prompt, 100);
}

// Each row becomes one test. The popup states all start from the start scene and differ only in
// what is opened over it.
const AccountState kAccountStates[] = {
    {"the start scene", HelloScene::scene, nullptr},
    {"the start scene's exit alert", HelloScene::scene, [](testsupport::ClientHarness& h) { h.pressBack(); }},
    {"the optional version prompt", HelloScene::scene,
     [](testsupport::ClientHarness&) { versionPrompt(NetVersionUpdate::kOptional); }},
    {"the forced version prompt", HelloScene::scene,
     [](testsupport::ClientHarness&) { versionPrompt(NetVersionUpdate::kForced); }},
    {"the maintenance notice", HelloScene::scene,
     [](testsupport::ClientHarness&) { versionPrompt(NetVersionUpdate::kMaintenance); }},
    {"the login dialog", NetGameLogon::scene, nullptr},
    {"the registration", NetRegister::scene, nullptr},
    {"the security questions", [] { return sceneWith(NetPassWord::create()); }, nullptr},
    {"the password change", [] { return sceneWith(NetSetNewPassWord::create()); }, nullptr},
};

class AccountScreens : public testsupport::LoggedInFixture, public ::testing::WithParamInterface<AccountState> {};

TEST_P(AccountScreens, EverythingIsOnScreenAndUncovered) {
    engine::Director::getInstance()->replaceScene(GetParam().scene());
    // Lets the new scene start running before the second step presses back or adds a prompt to it.
    harness.advanceFrames(2);
    // A nullptr in the table makes an empty function, which tests false here and leaves the scene
    // as it is.
    if (GetParam().then) GetParam().then(harness);
    harness.advanceSeconds(0.5);  // a popup's entrance has ended
    EXPECT_TRUE(testsupport::layoutIsClean());
}

INSTANTIATE_TEST_SUITE_P(States, AccountScreens, ::testing::ValuesIn(kAccountStates), testsupport::PrintedName());

}  // namespace
