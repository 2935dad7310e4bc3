/*
 * Sends back and menu keys through the director's KeypadDispatcher and compares the shared log, to
 * which the recording layers add their names and events, with the expected order. The tests cover
 * which layers are reached and what happens when the tree changes during a dispatch.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/KeypadDispatcher.h"

namespace {

using enginetest::EngineTest;
using enginetest::RecordingLayer;
using Log = std::vector<std::string>;

using KeypadTest = EngineTest;

TEST_F(KeypadTest, BackAndMenuReachEveryEnabledLayerOnStage) {
    engine::Scene* scene = runScene();
    auto* lobby = RecordingLayer::create(&log, "lobby");
    auto* dialog = RecordingLayer::create(&log, "dialog");
    auto* deaf = RecordingLayer::create(&log, "deaf");
    auto* offStage = RecordingLayer::create(&log, "off");
    // This layer gets no parent, so the reference here is what keeps it for the whole test.
    engine::RefPtr<RecordingLayer> held(offStage);
    lobby->setKeypadEnabled(true);
    dialog->setKeypadEnabled(true);
    offStage->setKeypadEnabled(true);
    scene->addChild(lobby);
    scene->addChild(deaf);
    scene->addChild(dialog);
    // Adding layers to a running scene may log too; only the key events should remain.
    log.clear();

    engine::KeypadDispatcher* keys = director()->getKeypadDispatcher();
    keys->dispatchBackClicked();
    keys->dispatchMenuClicked();
    EXPECT_EQ(log, (Log{"lobby:back", "dialog:back", "lobby:menu", "dialog:menu"}));

    log.clear();
    dialog->setKeypadEnabled(false);
    keys->dispatchBackClicked();
    EXPECT_EQ(log, (Log{"lobby:back"}));
}

// A layer that closes another one on the back key.
class ClosingLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ClosingLayer)
    void keyBackClicked() override {
        if (other) other->removeFromParent();
    }
    // Not owned: the node must still exist when the back key arrives.
    engine::Node* other = nullptr;
};

TEST_F(KeypadTest, LayerRemovedDuringTheBackKeyIsNotCalled) {
    engine::Scene* scene = runScene();
    auto* closer = ClosingLayer::create();
    auto* closed = RecordingLayer::create(&log, "closed");
    closer->other = closed;
    closer->setKeypadEnabled(true);
    closed->setKeypadEnabled(true);
    // The closer goes in first so that it hears the key before the layer it removes.
    scene->addChild(closer);
    scene->addChild(closed);
    log.clear();
    director()->getKeypadDispatcher()->dispatchBackClicked();
    // The exit events show the removal took place; the missing "closed:back" shows the dispatch
    // skipped that layer.
    EXPECT_EQ(log, (Log{"closed:exitStart", "closed:exit"}));
}

}  // namespace
