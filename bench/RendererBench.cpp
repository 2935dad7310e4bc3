// Cost of drawing a full 800 x 480 scene with the software renderer: a table of card faces and
// a dialog over a dimmed screen; and of one screenshot of the table (drawn and encoded as PNG).
#include "widgets/Global.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/LayerGradient.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextFieldTTF.h"
#include "model/Poker.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The position counts in the coordinates of whichever parent the caller adds the label to: the
// scene for most labels, the button for the captions in the dialog.
engine::LabelTTF* label(const std::string& text, float size, engine::Vec2 position) {
    engine::LabelTTF* node = engine::LabelTTF::create(text, "Arial", size);
    node->setPosition(position);
    return node;
}

// A hand of 16 cards, three seats, the cards on the table, names, money and buttons.
engine::Scene* tableScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* background = engine::Sprite::create("gamelogo/bjt.png");
    background->setPosition(400, 240);
    scene->addChild(background);
    for (int i = 0; i < 16; ++i) {
        // The 16 cards are all different: the rank wraps after 13 cards, but card 13 is (1, 3)
        // while card 0 was (0, 3).
        engine::Sprite* card = Global::getPokerSprite(_Poker(i % 4, 3 + i % 13));
        card->setPosition(130 + 36 * static_cast<float>(i), 80);
        scene->addChild(card);
    }
    for (int i = 0; i < 5; ++i) {
        engine::Sprite* card = Global::getPokerSprite(_Poker(i % 4, 7 + i));
        card->setScale(0.6f);
        card->setPosition(330 + 30 * static_cast<float>(i), 260);
        scene->addChild(card);
    }
    for (int seat = 0; seat < 3; ++seat) {
        // Puts seat 0 at (60, 380), seat 1 at (740, 380) and seat 2 at (60, 200); name and money
        // sit 40 above and below that point.
        const engine::Vec2 place(seat == 0 ? 60.0f : seat == 1 ? 740.0f : 60.0f, seat == 2 ? 200.0f : 380.0f);
        engine::Sprite* frame = engine::Sprite::create("rankAndTask/hbg.png");
        frame->setPosition(place);
        scene->addChild(frame);
        scene->addChild(label("玩家昵称" + std::to_string(seat), 16, place + engine::Vec2(0, 40)));
        scene->addChild(label("123,456,789", 14, place + engine::Vec2(0, -40)));
    }
    engine::Menu* menu = engine::Menu::create();
    for (int i = 0; i < 3; ++i) {
        engine::MenuItemImage* item = engine::MenuItemImage::create("rankAndTask/nbg.png", "rankAndTask/hbg.png", nullptr);
        item->setPosition(250 + 150 * static_cast<float>(i), 170);
        menu->addChild(item);
    }
    // With the menu at the origin, the positions of its items are scene coordinates: x = 250, 400
    // and 550.
    menu->setPosition(0, 0);
    scene->addChild(menu);
    scene->addChild(label("出牌规则:能大过上家必须出。", 20, engine::Vec2(400, 455)));
    engine::ParticleSystem* stars = engine::ParticleSystem::create(engine::ParticlePreset::Galaxy);
    stars->setPosition(700, 100);
    scene->addChild(stars);
    return scene;
}

// A dialog: dimmed screen, a 9-slice panel, a title, two text fields and two buttons.
engine::Scene* dialogScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerGradient::create(engine::Color4B(30, 90, 50, 255), engine::Color4B(5, 30, 15, 255)));
    // Black at alpha 150 of 255 covers about 59% of the gradient. It is added after the gradient
    // and before the panel, so that it dims the former and not the latter.
    scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 150)));
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create("conlogon/bg.png");
    panel->setPreferredSize(engine::Size(560, 360));
    panel->setPosition(400, 240);
    scene->addChild(panel);
    scene->addChild(label("用户登录", 28, engine::Vec2(400, 390)));
    for (int i = 0; i < 2; ++i) {
        const float y = 310 - 70 * static_cast<float>(i);
        scene->addChild(label(i == 0 ? "账号:" : "密码:", 22, engine::Vec2(220, y)));
        // Nothing is typed into the fields, so what gets drawn is their placeholder text.
        engine::TextFieldTTF* field = engine::TextFieldTTF::textFieldWithPlaceHolder(
            i == 0 ? "请输入账号" : "请输入密码", engine::Size(300, 30), engine::TextHAlignment::Left, "Arial", 22);
        field->setPosition(440, y);
        scene->addChild(field);
    }
    engine::Menu* menu = engine::Menu::create();
    for (int i = 0; i < 2; ++i) {
        engine::MenuItemImage* item = engine::MenuItemImage::create("rankAndTask/nbg.png", "rankAndTask/hbg.png", nullptr);
        item->setPosition(300 + 200 * static_cast<float>(i), 110);
        // The caption is a child of the button, so (70, 30) is measured from the button and not
        // from the screen.
        item->addChild(label(i == 0 ? "登录" : "注册", 22, engine::Vec2(70, 30)));
        menu->addChild(item);
    }
    menu->setPosition(0, 0);
    scene->addChild(menu);
    return scene;
}

// The scene builder is a template argument, so one body serves both scenes and each instance can
// be registered as a plain function under its own name.
template <engine::Scene* (*Build)()>
void BM_DrawScene(benchmark::State& state) {
    // Called for its effect alone: the director exists before any node is built.
    engine::Director::getInstance();
    engine::Scene* scene = Build();
    // The scene is never handed to the director, so this reference is what keeps it alive through
    // the loop.
    scene->retain();
    engine::Renderer renderer(800, 480);
    // No director frame runs between draws, so the director does not advance actions, timers or
    // particles. Clearing the canvas is part of the measured time.
    for (auto _ : state) {
        renderer.clear(engine::Color4B(0, 0, 0, 255));
        renderer.draw(scene);
    }
    // Gives up the benchmark's own reference first, so that the drain can drop the pool's and free
    // the scene before the next benchmark starts.
    scene->release();
    engine::AutoreleasePool::getInstance().drain();
}
BENCHMARK(BM_DrawScene<tableScene>)->Name("BM_DrawTableOfCards")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawScene<dialogScene>)->Name("BM_DrawDialog")->Unit(benchmark::kMillisecond);

void BM_TableScreenshotPng(benchmark::State& state) {
    engine::Director::getInstance();
    engine::Scene* scene = tableScene();
    // Needed here above all: the pool is drained in every iteration, and without this reference
    // the first drain would free the scene that the next shot visits.
    scene->retain();
    std::size_t bytes = 0;
    for (auto _ : state) {
        engine::RenderTexture* shot = engine::RenderTexture::create(800, 480);
        // These components run from 0 to 1, so this is opaque black, the same background as
        // Color4B(0, 0, 0, 255) above.
        shot->beginWithClear(0, 0, 0, 1);
        shot->visit(scene);
        shot->end();
        bytes = shot->newImage()->encode(engine::Image::Format::Png).size();
        // Frees the iteration's render texture, which would otherwise pile up with every shot. Its
        // cost counts in the measured time.
        engine::AutoreleasePool::getInstance().drain();
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
    scene->release();
    engine::AutoreleasePool::getInstance().drain();
}
BENCHMARK(BM_TableScreenshotPng)->Unit(benchmark::kMillisecond);

}  // namespace
