/*
 * Opens the shop page and finds its parts by tag, so that tests can tap, drag and inspect them.
 * The lookups start from the running scene each time and keep no pointer, so they follow a change
 * of scene. They give null when a step on the way is missing, which callers must check.
 */
#pragma once

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "shop/ItemLayer.h"
#include "shop/NewShopScene.h"
#include "ShopFixture.h"
#include "engine/TouchDispatcher.h"

#include <string>

namespace shoptest {

// A logged-in client with the payment object of its own and helpers for the shop page.
class ShopPageFixture : public ShopFixture {
protected:
    void setLevel(unsigned level, bool vip) {
        record().vip_level = level;
        record().is_vip = vip;
    }

    NewShopScene* openShop(int entry = 0) {
        // The entry type is static and has to be set before scene() builds the page.
        NewShopScene::setEntryType(entry);
        engine::Director::getInstance()->replaceScene(NewShopScene::scene());
        framesUntil([] { return runningPage() != nullptr; }, 10);
        return runningPage();
    }
    static NewShopScene* runningPage() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene == nullptr || scene->getTag() != NewShopScene::kSceneTag) return nullptr;
        return dynamic_cast<NewShopScene*>(scene->getChildByTag(NewShopScene::kTag));
    }
    // index counts from 0 and firstTag shifts it to the tag: shop row 0 has tag 1, pawn row 0 has
    // tag 20.
    static ItemLayer* row(int index, int listTag = NewShopScene::kShopListTag, int firstTag = 1) {
        NewShopScene* page = runningPage();
        auto* list = page ? dynamic_cast<engine::ScrollView*>(page->getChildByTag(listTag)) : nullptr;
        return list ? dynamic_cast<ItemLayer*>(list->getContainer()->getChildByTag(index + firstTag)) : nullptr;
    }
    static ItemLayer* pawnRow(int index) { return row(index, NewShopScene::kPawnListTag, 20); }
    static engine::Node* rowChild(ItemLayer* item, int menuTag, int tag) {
        engine::Node* menu = item ? item->getChildByTag(menuTag) : nullptr;
        return menu ? menu->getChildByTag(tag) : nullptr;
    }
    // A touch from one point to another (design coordinates), through the dispatcher.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        // The dispatcher counts y from the top of the 480 high window, so a design y of 100
        // becomes 380. The id 7 ties the three calls into one touch.
        touches->touchBegan(7, from.x, 480 - from.y);
        touches->touchMoved(7, to.x, 480 - to.y);
        touches->touchEnded(7, to.x, 480 - to.y);
    }
    static engine::Vec2 worldCentre(const engine::Node* node, engine::Vec2 at) { return node->convertToWorldSpace(at); }
};

}  // namespace shoptest
