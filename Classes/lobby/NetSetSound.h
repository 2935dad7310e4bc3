#pragma once

#include "engine/Layer.h"

namespace engine {
class ControlSlider;
}

// The settings popup: music and effect volumes and switches, the account in use, and the button
// that logs out to the login dialog. Modal.
class NetSetSound : public engine::Layer {
public:
    static constexpr int kPanelTag = 1;
    static constexpr int kEffectsSwitchTag = 1002;
    static constexpr int kMusicSwitchTag = 1003;
    static constexpr int kTouchPriority = -144;

    // Null when initialisation fails.
    static NetSetSound* create();
    bool init() override;
    ~NetSetSound() override;
    void onExit() override;

    // The popup on stage, or null.
    static NetSetSound* openPopup();
    // The host's system volume changed (main thread): "getSystemcurtentSound" / 13, clamped to
    // 0..1, becomes the music volume, its setting and the open popup's slider.
    static void systemVolumeChanged();
    // The music volume of a system volume text.
    static float volumeOf(const std::string& systemVolume);

    void choseSoundOpenOrClosed();
    void choseSoundEeffetOpenOrClosed();

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::ControlSlider* musicSlider = nullptr;
    engine::ControlSlider* effectSlider = nullptr;

private:
    NetSetSound() = default;
    void comebacktoMainface(engine::Ref*);
    void SoundactionSliderChange(engine::Ref* sender, unsigned event);
    void SoundEffectActionSliderChange(engine::Ref* sender, unsigned event);
    void backLogon(engine::Ref*);
    engine::ControlSlider* addSlider(engine::Node* panel, float value, float y,
                                     void (NetSetSound::*action)(engine::Ref*, unsigned));
};
