/*
 * Checks the settings popup opened from the lobby's drop-down: closing it, the volume sliders, the
 * music and effects switches, switching the account and following the system volume. A change in
 * the popup must reach several places at once, namely the stored settings, the audio engine or the
 * live flags, and the control's own picture, so the tests compare these with each other. Stored
 * values outlive the popup, which is why they are read back from the settings store.
 */
#include "LobbyFixture.h"

#include "account/NetGameLogon.h"
#include "engine/AudioEngine.h"
#include "engine/ControlSlider.h"
#include "engine/MenuItemSprite.h"
#include "engine/SettingsStore.h"
#include "lobby/NetSetSound.h"
#include "net/HeartbeatPacket.h"

#include <gtest/gtest.h>

namespace {

class SettingsPopup : public LobbyFixture {
protected:
    NetSetSound* openSettings() {
        if (lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
        // The first tap opens the drop-down and the second picks the settings entry in it, so the
        // order matters. A null result means that one of the taps found nothing.
        if (!tap("mainfaceNew/szz.png") || !tap("mainfaceNew/lssz.png")) return nullptr;
        return dynamic_cast<NetSetSound*>(lobby()->getChildByTag(MainFaceNew::kSettingsTag));
    }
    static engine::Node* toggle(NetSetSound* popup, int tag) {
        return popup->getChildByTag(NetSetSound::kPanelTag)->getChildByTag(tag);
    }
    static engine::SettingsStore* settings() { return engine::SettingsStore::getInstance(); }
};

TEST_F(SettingsPopup, OpensFromTheDropDownWithTheSavedAccount) {
    NetSetSound* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 15);
    EXPECT_EQ(lobby()->getChildByTag(MainFaceNew::kDropDownTag), nullptr);
    // The popup registers itself as the open one. The system volume test relies on this, as the
    // static call there has to find the slider.
    EXPECT_EQ(NetSetSound::openPopup(), popup);
    EXPECT_NE(find("saved01"), nullptr);
    EXPECT_NE(find("游戏设置"), nullptr);
}

TEST_F(SettingsPopup, CloseButtonRemovesThePopupByTouch) {
    NetSetSound* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(tap("setFace/gb.png"));
    harness.advanceFrames(1);
    EXPECT_EQ(lobby()->getChildByTag(MainFaceNew::kSettingsTag), nullptr);
    EXPECT_EQ(NetSetSound::openPopup(), nullptr);
    EXPECT_NE(lobby(), nullptr);
}

TEST_F(SettingsPopup, SlidersWriteTheVolumes) {
    NetSetSound* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    // Setting the value in code notifies the popup just as dragging does, so the store and the
    // audio engine follow at once, without a frame in between.
    popup->musicSlider->setValue(0.25f);
    popup->effectSlider->setValue(0.75f);
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("soundV", 0), 0.25f);
    EXPECT_FLOAT_EQ(settings()->getFloatForKey("soundEV", 0), 0.75f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 0.75f);
}

TEST_F(SettingsPopup, SwitchesFlipTheLiveFlagsAndTheSettings) {
    NetSetSound* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    NetDataManagement* store = NetDataManagement::shareDateMange();
    ASSERT_TRUE(harness.tap(toggle(popup, NetSetSound::kMusicSwitchTag)));
    EXPECT_TRUE(store->musicOff);
    // The default passed in is the opposite of the expected value, here and below, so a key that
    // was never written fails the check.
    EXPECT_TRUE(settings()->getBoolForKey("soundclosed", false));
    // The switch is looked up by tag again after each tap, so the test does not depend on the same
    // node surviving the flip. The syj picture stands for off and sy for on.
    EXPECT_EQ(toggle(popup, NetSetSound::kMusicSwitchTag)->describe(), "setFace/syj.png");
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    ASSERT_TRUE(harness.tap(toggle(popup, NetSetSound::kMusicSwitchTag)));
    EXPECT_FALSE(store->musicOff);
    EXPECT_FALSE(settings()->getBoolForKey("soundclosed", true));
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(toggle(popup, NetSetSound::kMusicSwitchTag)->describe(), "setFace/sy.png");

    ASSERT_TRUE(harness.tap(toggle(popup, NetSetSound::kEffectsSwitchTag)));
    EXPECT_TRUE(store->effectsOff);
    EXPECT_TRUE(settings()->getBoolForKey("soundeffclosed", false));
    EXPECT_EQ(toggle(popup, NetSetSound::kEffectsSwitchTag)->describe(), "setFace/syj.png");
}

TEST_F(SettingsPopup, SwitchAccountEndsTheSessionAndShowsTheLoginDialog) {
    ASSERT_NE(openSettings(), nullptr);
    ASSERT_TRUE(tap("切换"));
    harness.advanceFrames(2);
    EXPECT_NE(sceneLayerOf<NetGameLogon>(), nullptr);
    EXPECT_FALSE(NetDataManagement::shareDateMange()->musicStarted);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    // The connection and the heartbeat sender wind down apart from the frame loop, so both are
    // waited for.
    EXPECT_TRUE(server.waitForOpenConnections(0));
    EXPECT_TRUE(testsupport::eventually([] { return !HeartbeatPacket::senderRunning(); }));
}

TEST_F(SettingsPopup, SwitchAccountIsDisabledOverTheTable) {
    engine::Scene* table = engine::Scene::create();
    // A bare layer with tag 1001 is enough to play the table. The scene is put on stage before the
    // popup is created, so the popup can already find it while building its button.
    table->addChild(engine::Layer::create(), 0, 1001);
    engine::Director::getInstance()->replaceScene(table);
    harness.advanceFrames(2);
    NetSetSound* popup = NetSetSound::create();
    table->getChildByTag(1001)->addChild(popup, 101, 44);
    // The text found is the label; its parent is the button's image, and the parent of that is the
    // menu item that can be disabled.
    auto* button = dynamic_cast<engine::MenuItemSprite*>(find("切换")->getParent()->getParent());
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
}

// The host's system volume v becomes v / 13, clamped to 0..1, and the open slider follows.
TEST_F(SettingsPopup, SystemVolume) {
    NetSetSound* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    const struct {
        const char* system;
        float volume;
    } cases[] = {{"13", 1.0f}, {"7", 7.0f / 13}, {"x", 0.0f}, {"20", 1.0f}, {"0", 0.0f}};
    for (const auto& c : cases) {
        harness.host().setAnswer("getSystemcurtentSound", c.system);
        // Called by hand in place of the host's notice; the volume is asked from the host inside,
        // so the answer must be set first.
        NetSetSound::systemVolumeChanged();
        // The default of -1 lies outside the valid range, so a missing key cannot pass for the two
        // cases that expect 0.
        EXPECT_FLOAT_EQ(settings()->getFloatForKey("soundV", -1), c.volume) << c.system;
        EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), c.volume) << c.system;
        EXPECT_FLOAT_EQ(popup->musicSlider->getValue(), c.volume) << c.system;
    }
}

}  // namespace
