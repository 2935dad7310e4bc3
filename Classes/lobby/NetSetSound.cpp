/*
 * Builds the settings popup and applies each change at once, to the sound and to the saved
 * settings. The sliders report through control events, while the two switches are plain sprites
 * that touchBegan hit-tests itself. Switch states live in NetDataManagement and are copied to the
 * settings store. A file-level pointer to the open popup lets the static systemVolumeChanged move
 * its slider. Logging out stops music and network first and replaces the scene last.
 */
#include "lobby/NetSetSound.h"

#include "account/AccountForm.h"
#include "account/NetGameLogon.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/gameData.h"
#include "engine/AudioEngine.h"
#include "engine/ControlSlider.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "lobby/GlobalRadio.h"
#include "lobby/LobbyWidgets.h"
#include "net/BSDSocketTest.h"
#include "net/HeartbeatPacket.h"
#include "widgets/Global.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

constexpr const char* kOn = "setFace/sy.png";
constexpr const char* kOff = "setFace/syj.png";
constexpr const char* kMusic = "sound/public/background.ogg";
constexpr int kTableTag = 1001;
constexpr double kSystemVolumeSteps = 13;

// Does not own the popup. It is set at the end of a successful init and cleared by onExit or the
// destructor, so it must not outlive the layer.
NetSetSound* openSettingsPopup = nullptr;

// A missing panel or sprite is skipped, so the toggles still work when a switch picture failed to
// load.
void showSwitch(engine::Node* panel, int tag, bool off) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(panel ? panel->getChildByTag(tag) : nullptr)) {
        sprite->setTexture(engine::TextureCache::getInstance()->addImage(off ? kOff : kOn));
    }
}

engine::LabelTTF* addCaption(engine::Node* parent, std::string_view gbk, float size, engine::Vec2 corner) {
    engine::LabelTTF* label = LobbyWidgets::label(gbk, size);
    // Anchored at its lower left corner, so the position is where the text starts and a caller can
    // place more text after it by adding the width.
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(corner);
    parent->addChild(label);
    return label;
}

// The switch-account button: normal, pressed at 1.05, disabled, each captioned "切换".
engine::MenuItemSprite* switchAccountItem(engine::MenuCallback callback) {
    // Each state needs a sprite of its own, since a node can have only one parent. The caption is
    // a child of the sprite and therefore grows with it in the pressed state.
    auto face = [](const char* picture, float scale) -> engine::Node* {
        engine::Sprite* sprite = engine::Sprite::create(picture);
        if (sprite == nullptr) return nullptr;
        sprite->setScale(scale);
        engine::LabelTTF* caption = LobbyWidgets::label("切换", 25);
        caption->setPosition(sprite->getContentSize().width / 2, sprite->getContentSize().height / 2);
        sprite->addChild(caption);
        return sprite;
    };
    return engine::MenuItemSprite::create(face("gameRunning/game-l.png", 1), face("gameRunning/game-l.png", 1.05f),
                                          face("gameRunning/game-a.png", 1), std::move(callback));
}

}  // namespace

// On failure the layer is deleted directly, as it has not been handed to the autorelease pool yet.
NetSetSound* NetSetSound::create() {
    auto* layer = new (std::nothrow) NetSetSound();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

NetSetSound* NetSetSound::openPopup() { return openSettingsPopup; }

bool NetSetSound::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B{0, 0, 0, 80}, win.width, win.height));
    engine::Sprite* panel = engine::Sprite::create("gameplayerinfo/bj.png");
    // The panel carries all the controls, so the popup fails without it. The account bar, icons
    // and switches are optional and are left out when their picture is missing.
    if (panel == nullptr) return false;
    panel->setPosition(win.width / 2, win.height / 2);
    addChild(panel, 1, kPanelTag);
    const engine::Size size = panel->getContentSize();

    engine::Sprite* closePressed = engine::Sprite::create("setFace/gb.png");
    if (closePressed) closePressed->setScale(1.05f);
    LobbyWidgets::addItemMenu(panel,
                              engine::MenuItemSprite::create(engine::Sprite::create("setFace/gb.png"), closePressed,
                                                             engine::menuCallback(this, &NetSetSound::comebacktoMainface)),
                              engine::Vec2(size.width - 22, size.height - 22), kTouchPriority);
    engine::LabelTTF* title = LobbyWidgets::label("游戏设置", 30);
    title->setPosition(size.width / 2, 280);
    panel->addChild(title);

    if (engine::Sprite* bar = engine::Sprite::create("setFace/ssub.png")) {
        bar->setPosition(size.width / 2, 210);
        panel->addChild(bar);
        engine::LabelTTF* caption = addCaption(bar, "我的账号:", 25, engine::Vec2(15, 25));
        const std::string account = engine::CredentialStore::getInstance()->getSecret(AccountForm::kSavedAccount);
        engine::LabelTTF* name = engine::LabelTTF::create(account, LobbyWidgets::kFont, 25);
        name->setAnchorPoint(engine::Vec2(0, 0));
        // The name follows the caption with a gap of 5: a caption 110 wide puts it at 15 + 110 + 5
        // = 130.
        name->setPosition(15 + caption->getContentSize().width + 5, 25);
        bar->addChild(name);
        engine::MenuItemSprite* switchAccount = switchAccountItem(engine::menuCallback(this, &NetSetSound::backLogon));
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        // While the running scene has a child tagged 1001, the button is disabled and backLogon
        // cannot be started from here. With no running scene it stays enabled.
        if (switchAccount && running && running->getChildByTag(kTableTag)) switchAccount->setEnabled(false);
        LobbyWidgets::addItemMenu(bar, switchAccount, engine::Vec2(440, bar->getContentSize().height / 2), kTouchPriority);
    }

    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    addCaption(panel, "音乐", 20, engine::Vec2(30, 110));
    addCaption(panel, "音效", 20, engine::Vec2(30, 50));
    for (float y : {120.0f, 60.0f}) {
        if (engine::Sprite* icon = engine::Sprite::create("setFace/lb.png")) {
            icon->setPosition(95, y);
            panel->addChild(icon);
        }
    }
    // Both sliders start from the keys their callbacks write, or at half volume when nothing has
    // been saved.
    musicSlider = addSlider(panel, settings->getFloatForKey("soundV", 0.5f), 120, &NetSetSound::SoundactionSliderChange);
    effectSlider = addSlider(panel, settings->getFloatForKey("soundEV", 0.5f), 60, &NetSetSound::SoundEffectActionSliderChange);
    // The tags are what touchBegan and showSwitch use to find the switches again. A true key means
    // the sound is off.
    for (auto [tag, y, key] : {std::tuple{kMusicSwitchTag, 120.0f, "soundclosed"}, std::tuple{kEffectsSwitchTag, 60.0f, "soundeffclosed"}}) {
        if (engine::Sprite* toggle = engine::Sprite::create(settings->getBoolForKey(key, false) ? kOff : kOn)) {
            toggle->setPosition(500, y);
            panel->addChild(toggle, 1, tag);
        }
    }
    // Registered last, so an init that fails never leaves a half-built popup behind the pointer.
    openSettingsPopup = this;
    return true;
}

// Covers a popup that was created but never entered the stage, for which onExit does not run. The
// comparison keeps it from clearing the pointer of a newer popup.
NetSetSound::~NetSetSound() {
    if (openSettingsPopup == this) openSettingsPopup = nullptr;
}

engine::ControlSlider* NetSetSound::addSlider(engine::Node* panel, float value, float y,
                                              void (NetSetSound::*action)(engine::Ref*, unsigned)) {
    engine::ControlSlider* slider = engine::ControlSlider::create("setFace/sy1.png", "setFace/sy2.png", "setFace/anniu.png");
    if (slider == nullptr) return nullptr;
    // The range is set before the value, and the callback is attached after it, so building the
    // slider does not write the setting back.
    slider->setMinimumValue(0);
    slider->setMaximumValue(1);
    slider->setValue(value);
    slider->setTouchPriority(kTouchPriority);
    slider->setPosition(panel->getContentSize().width / 2 + 5, y);
    slider->addTargetWithActionForControlEvents(this, action, engine::ControlEvent::ValueChanged);
    panel->addChild(slider);
    return slider;
}

void NetSetSound::onExit() {
    // Once off the stage the popup no longer follows system volume changes, even if something
    // still holds a reference to it.
    if (openSettingsPopup == this) openSettingsPopup = nullptr;
    Layer::onExit();
}

void NetSetSound::comebacktoMainface(engine::Ref*) { removeFromParent(); }

void NetSetSound::SoundactionSliderChange(engine::Ref* sender, unsigned) {
    auto* slider = dynamic_cast<engine::ControlSlider*>(sender);
    if (slider == nullptr) return;
    // Runs on every value change, so the saved volume and the audible one move together and
    // closing the popup needs no save step.
    engine::SettingsStore::getInstance()->setFloatForKey("soundV", slider->getValue());
    engine::AudioEngine::getInstance()->setBackgroundMusicVolume(slider->getValue());
}

void NetSetSound::SoundEffectActionSliderChange(engine::Ref* sender, unsigned) {
    auto* slider = dynamic_cast<engine::ControlSlider*>(sender);
    if (slider == nullptr) return;
    engine::SettingsStore::getInstance()->setFloatForKey("soundEV", slider->getValue());
    engine::AudioEngine::getInstance()->setEffectsVolume(slider->getValue());
}

// Flips the stored flag, then brings music, picture and saved key in line with it. With musicOff
// false, a call sets it to true, stops the music, shows the off picture and saves "soundclosed" as
// true. The volume setting is not touched.
void NetSetSound::choseSoundOpenOrClosed() {
    NetDataManagement* store = NetDataManagement::shareDateMange();
    if (store->musicOff) {
        store->musicOff = false;
        Global::playMusic(kMusic, true);
    } else {
        store->musicOff = true;
        Global::stopMusic();
    }
    showSwitch(getChildByTag(kPanelTag), kMusicSwitchTag, store->musicOff);
    engine::SettingsStore::getInstance()->setBoolForKey("soundclosed", store->musicOff);
}

void NetSetSound::choseSoundEeffetOpenOrClosed() {
    NetDataManagement* store = NetDataManagement::shareDateMange();
    // Unlike the music switch, this starts and stops nothing; just the flag, the picture and the
    // key change.
    store->effectsOff = !store->effectsOff;
    showSwitch(getChildByTag(kPanelTag), kEffectsSwitchTag, store->effectsOff);
    engine::SettingsStore::getInstance()->setBoolForKey("soundeffclosed", store->effectsOff);
}

// Resets the session from the top down: music, heartbeat, socket thread and socket instance, and
// only then the stored data. The heartbeat ends before the socket goes, so it does not outlast the
// connection it serves.
void NetSetSound::backLogon(engine::Ref*) {
    gameData* game = gameData::sharedGameData();
    NetDataManagement* store = NetDataManagement::shareDateMange();
    game->logonShowing = false;
    store->musicStarted = false;
    Global::stopMusic();
    HeartbeatPacket::endHeartbeatPacket();
    BSDSocketTest::EndThread();
    BSDSocketTest::GetSocketInstanceEND();
    store->clearTheData();
    game->newAccountTable = false;
    game->newAccountTable2 = false;
    GlobalRadio::set_scene_flag(0);
    // Comes last because the popup belongs to the scene being replaced.
    engine::Director::getInstance()->replaceScene(NetGameLogon::scene());
}

void NetSetSound::registerWithTouchDispatcher() {
    // The last argument makes the layer swallow the touches it claims. The menus and sliders are
    // given the same priority, so that they are not ranked behind it.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Returns true on a miss as well, which keeps touches from reaching the screen below. A switch
// reacts when the finger goes down, not on release, and one touch flips at most one switch.
bool NetSetSound::touchBegan(engine::Touch* touch, engine::Event*) {
    engine::Node* panel = getChildByTag(kPanelTag);
    if (panel == nullptr) return true;
    // Switch positions are relative to the panel, so the touch must be converted to the same space
    // before comparing.
    const engine::Vec2 point = panel->convertToNodeSpace(touch->getLocation());
    auto hits = [panel, point](int tag) {
        engine::Node* toggle = panel->getChildByTag(tag);
        if (toggle == nullptr) return false;
        const engine::Size size = toggle->getContentSize();
        const engine::Vec2 centre = toggle->getPosition();
        // The position is the sprite's centre: a 60 x 40 switch at (500, 120) is hit from x 470 to
        // 530 and y 100 to 140.
        return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height).containsPoint(point);
    };
    if (hits(kMusicSwitchTag)) {
        choseSoundOpenOrClosed();
    } else if (hits(kEffectsSwitchTag)) {
        choseSoundEeffetOpenOrClosed();
    }
    return true;
}

float NetSetSound::volumeOf(const std::string& systemVolume) {
    // Text that does not start with a number counts as 0. "6.5" gives 0.5, "20" is clamped to 1
    // and "-3" to 0.
    const double value = std::strtod(systemVolume.c_str(), nullptr);
    return static_cast<float>(std::clamp(value / kSystemVolumeSteps, 0.0, 1.0));
}

void NetSetSound::systemVolumeChanged() {
    const float volume = volumeOf(NetGameHelp::getFromJava("getSystemcurtentSound"));
    engine::log("sound  vume=%f", static_cast<double>(volume));
    engine::SettingsStore::getInstance()->setFloatForKey("soundV", volume);
    engine::AudioEngine::getInstance()->setBackgroundMusicVolume(volume);
    // The setting and the music volume change even with no popup open. The slider is checked too,
    // because addSlider returns null when it cannot be created.
    if (openSettingsPopup && openSettingsPopup->musicSlider) {
        engine::log(" sound slider change");
        openSettingsPopup->musicSlider->setValue(volume);
    }
}
