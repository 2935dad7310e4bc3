// The picture the share call hands the host app shows the scene.
#include "core/NetGameHelp.h"
#include "widgets/Global.h"
#include "support/ClientHarness.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "model/Poker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

using testsupport::ClientHarness;

TEST(ShareScreenshot, TheFileSavedBeforeTheShareCallShowsTheScene) {
    ClientHarness harness;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B(20, 90, 40, 255)));
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* card = Global::getPokerSprite(_Poker(i, 3 + i));
        ASSERT_NE(card, nullptr);
        card->setPosition(300 + 100 * i, 240);
        scene->addChild(card);
    }
    engine::LabelTTF* title = engine::LabelTTF::create("Pao De Kuai", "Arial", 30);
    title->setPosition(400, 420);
    scene->addChild(title);
    harness.runScene(scene);

    const std::string file = harness.writableDir().string() + "/scrshot.jpg";
    std::set<int> tones;  // coarse colours of the picture as the host app finds it
    int width = 0;
    harness.host().setHandler("startShareActivityNew", [&](const platform::JavaCall&) {
        const auto bytes = engine::FileUtils::getInstance()->getFileData(file);
        if (!bytes) return;
        engine::Image* image = engine::Image::create();
        if (!image->initWithImageData(bytes->data(), bytes->size())) return;
        width = image->getWidth();
        const auto& pixels = image->getData();
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
            tones.insert(pixels[i] / 64 * 16 + pixels[i + 1] / 64 * 4 + pixels[i + 2] / 64);
    });
    NetGameHelp::saveTheScreenWitnJni("", 1, 0, "startShareActivityNew");
    EXPECT_EQ(width, 800);
    // The green table, the white cards and their red and black marks at least.
    EXPECT_GE(tones.size(), 4u);
}
