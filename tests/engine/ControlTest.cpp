/*
 * Drives sliders, buttons, clipping layers and particle systems as game code would, through
 * setters, touches and main loop steps. Control events reach lambdas that note what they receive,
 * and each test compares those notes and the widget's state with worked-out values. Touches go
 * through the director's dispatcher, so a widget must be in a running scene before it can be
 * touched. Time passes only through step(), at thirty frames a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/ClippingLayer.h"
#include "engine/ControlButton.h"
#include "engine/ControlSlider.h"
#include "engine/ParticleSystem.h"

namespace {

using engine::ControlEvent::ValueChanged;
using engine::ControlSlider;
using engine::Vec2;

using ControlTest = enginetest::WidgetTest;

// A slider on a 120-wide track.
ControlSlider* makeSlider() { return ControlSlider::create("button.png", "button.png", "thumb.png"); }

TEST_F(ControlTest, SliderValueSetFromCodeFiresValueChangedAndIsClamped) {
    ControlSlider* slider = makeSlider();
    ASSERT_NE(slider, nullptr);
    // The callback reads the value back from the sender, so the list holds what the slider reports
    // when the event fires, not what was passed in.
    std::vector<float> values;
    slider->addTargetWithActionForControlEvents(
        nullptr, [&](engine::Ref* sender, unsigned) { values.push_back(static_cast<ControlSlider*>(sender)->getValue()); },
        ValueChanged);
    slider->setValue(0.25f);
    slider->setValue(7);
    // 0.25 is kept and 7 is clamped to the maximum 1. The list is compared before the range
    // changes below, so events those may fire don't matter here.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1}));
    // The thumb follows the clamped value: 1 is the right end of the 120-wide track.
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPositionX(), 120);

    slider->setMaximumValue(-2);  // not above the minimum: the minimum moves below it
    // The range is kept at least one unit wide here: a maximum of -2 pushes the old minimum 0 down
    // to -2 - 1 = -3, and the value 1 is pulled down to the new maximum.
    EXPECT_FLOAT_EQ(slider->getMinimumValue(), -3);
    EXPECT_FLOAT_EQ(slider->getValue(), -2);
    // The mirror case: a minimum of 5 lies above the maximum -2, so the maximum moves to 5 + 1 = 6
    // and the value rises from -2 to 5.
    slider->setMinimumValue(5);
    EXPECT_FLOAT_EQ(slider->getMaximumValue(), 6);
    EXPECT_FLOAT_EQ(slider->getValue(), 5);
}

TEST_F(ControlTest, SliderFollowsTheFingerAcrossItsTrack) {
    engine::Scene* scene = runScene();
    ControlSlider* slider = makeSlider();
    slider->setPosition(Vec2(400, 240));  // centred: the track spans x 340..460
    scene->addChild(slider);
    // -1 lies outside the slider's range of 0 to 1, so it stands for "no event has arrived".
    float last = -1;
    slider->addTargetWithActionForControlEvents(
        nullptr, [&](engine::Ref*, unsigned) { last = slider->getValue(); }, ValueChanged);
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    touches->touchBegan(1, 370, 240);
    // The touch is 370 - 340 = 30 points into a 120-point track, which gives 30 / 120 = 0.25. The
    // value already changes on touch down, before any move.
    EXPECT_FLOAT_EQ(last, 0.25f);
    EXPECT_TRUE(slider->isHighlighted());
    EXPECT_EQ(slider->getThumbSprite()->getColor(), engine::Color3B::GRAY);
    touches->touchMoved(1, 700, 240);  // past the end
    // The finger has left the slider, but the slider still follows the touch it took and clamps it
    // to the end.
    EXPECT_FLOAT_EQ(last, 1);
    touches->touchEnded(1, 700, 240);
    EXPECT_FALSE(slider->isHighlighted());

    slider->setEnabled(false);
    // Back to the marker value. The tap lands where the first touch gave 0.25, so an unchanged -1
    // shows that a disabled slider sends nothing.
    last = -1;
    tapAt(370, 240);
    EXPECT_FLOAT_EQ(last, -1);
}

TEST_F(ControlTest, ButtonSendsTouchUpInsideOnlyForAReleaseInside) {
    engine::Scene* scene = runScene();
    auto* background = engine::Scale9Sprite::create("button.png");
    engine::ControlButton* button =
        engine::ControlButton::create(engine::LabelTTF::create("OK", "Arial", 20), background);
    // Before a preferred size is set the button takes a size of its own, 44 x 29 for this title.
    EXPECT_EQ(button->getContentSize(), engine::Size(20 + 24, 25 + 4));
    button->setPreferredSize(engine::Size(120, 40));
    // The preferred size is handed on to the background sprite, which is stretched to match.
    EXPECT_EQ(background->getContentSize(), engine::Size(120, 40));
    button->setTitleForState("...", engine::ControlState::Highlighted);
    button->setPosition(Vec2(400, 240));
    scene->addChild(button);

    std::vector<unsigned> events;
    // The event argument is a bit mask, so one registration covers three events. The callback
    // receives the single event that fired, which is why the list can be compared with plain event
    // values.
    button->addTargetWithActionForControlEvents(
        nullptr, [&](engine::Ref*, unsigned event) { events.push_back(event); },
        engine::ControlEvent::TouchDown | engine::ControlEvent::TouchUpInside | engine::ControlEvent::TouchUpOutside);
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    touches->touchBegan(1, 400, 240);
    // The title set for the highlighted state shows while the finger is down.
    EXPECT_EQ(button->getTitleLabel()->getString(), "...");
    touches->touchEnded(1, 400, 240);
    touches->touchBegan(2, 400, 240);
    // The second touch begins on the button and ends far from it, so it must count as a release
    // outside.
    touches->touchEnded(2, 100, 100);
    EXPECT_EQ(button->getTitleLabel()->getString(), "OK");
    EXPECT_EQ(events, (std::vector<unsigned>{engine::ControlEvent::TouchDown, engine::ControlEvent::TouchUpInside,
                                             engine::ControlEvent::TouchDown, engine::ControlEvent::TouchUpOutside}));
}

TEST_F(ControlTest, ClippingLayerKeepsItsScissorRectangleInWindowPixels) {
    director()->setFrameSize(1600, 960);  // two pixels per point
    engine::ClippingLayer* layer = engine::ClippingLayer::create();
    // No rectangle has been set yet, so even a point close to the top edge is shown.
    EXPECT_TRUE(layer->isPointShown(Vec2(10, 470)));
    layer->setScissorRect(engine::Rect(0, 0, 1600, 640));  // the lower two thirds
    EXPECT_TRUE(layer->isClipping());
    EXPECT_EQ(layer->getScissorRect(), engine::Rect(0, 0, 1600, 640));
    // Points are in design units while the rectangle is in pixels: 640 pixels at two per point end
    // at y = 320, so 300 is shown and 330 is cut off.
    EXPECT_TRUE(layer->isPointShown(Vec2(400, 300)));
    EXPECT_FALSE(layer->isPointShown(Vec2(400, 330)));
}

TEST_F(ControlTest, ParticleSystemKeepsPresetAndOverridesAndRemovesItselfWhenDone) {
    engine::Scene* scene = runScene();
    using engine::ParticlePreset;
    engine::ParticleSystem* galaxy = engine::ParticleSystem::create(ParticlePreset::Galaxy, 30);
    EXPECT_EQ(galaxy->getPreset(), ParticlePreset::Galaxy);
    // The count given to create() replaces the preset's own, while the rest of the preset, such as
    // the endless duration, stays.
    EXPECT_EQ(galaxy->parameters().totalParticles, 30u);
    EXPECT_EQ(galaxy->parameters().duration, engine::ParticleSystem::kDurationInfinity);

    engine::ParticleSystem* burst = engine::ParticleSystem::create(ParticlePreset::Explosion, 120);
    burst->setTexture("icon.png");
    // This must be a reference: the assignments below change the system's own parameters, and a
    // copy would leave it as it was.
    auto& p = burst->parameters();
    p.life = 5;
    p.lifeVar = 2;
    p.endSpin = 300;
    p.endSpinVar = 100;
    p.radialAccel = 0;
    burst->setAutoRemoveOnFinish(true);
    scene->addChild(burst);
    EXPECT_EQ(burst->getTexture()->getFileName(), "icon.png");
    step(4);  // 0.13 s: the 0.1 s burst is over
    // Inactive means that no new particles are emitted. Those already out live at least 5 - 2 = 3
    // seconds, so the node must still be in the scene.
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // The longest life is 5 + 2 = 7 seconds, or 210 frames, and two more frames allow for
    // rounding. From here on the test asks only the scene, as the system has removed itself.
    step(30 * 7 + 2);  // life + variance later
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
