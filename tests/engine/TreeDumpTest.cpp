/*
 * Compares the text dump of a small scene as a whole, so indentation, field order and number
 * format are all fixed by it.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/LayerColor.h"
#include "engine/TreeDump.h"

namespace {

using enginetest::EngineTest;

class Caption : public engine::Node {
public:
    ENGINE_CREATE_FUNC(Caption)
    std::string describe() const override { return "确定"; }
};

using TreeDumpTest = EngineTest;

TEST_F(TreeDumpTest, ShowsTypeTagGeometryAndDescriptionIndented) {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), 200, 100);
    auto* caption = Caption::create();
    // One fraction and one whole number show both forms: 10.5 keeps its decimals and 20 is printed
    // without any.
    caption->setPosition(10.5f, 20);
    caption->setVisible(false);
    // The arguments are z order, then tag; the dump prints them the other way round.
    scene->addChild(layer, 3, 2500);
    layer->addChild(caption, -1, 20);
    EXPECT_EQ(engine::dumpTree(scene),
              "Scene tag=-1 z=0 pos=(0,0) size=(800,480) visible=1\n"
              "  LayerColor tag=2500 z=3 pos=(0,0) size=(200,100) visible=1\n"
              "    (anonymous namespace)::Caption tag=20 z=-1 pos=(10.5,20) size=(0,0) visible=0 \"确定\"\n");
}

}  // namespace
