#include "social/NetGameService.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "lobby/GlobalRadio.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MainFaceNew.h"
#include "social/GameHelpScene.h"
#include "social/MessageTable.h"
#include "social/NetLeaveInfo.h"
#include "widgets/NetPublic.h"

#include <new>

NetGameService* NetGameService::create() {
    auto* layer = new (std::nothrow) NetGameService();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* NetGameService::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NetGameService* service = create()) scene->addChild(service);
    return scene;
}

bool NetGameService::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B(12, 87, 154, 255), window.width, window.height));
    NetPublic* header = NetPublic::create();
    if (header == nullptr) return false;
    header->setHeadTile("客服中心");
    header->setDelegate(this);
    addChild(header, 5);

    if (engine::Sprite* picture = engine::Sprite::create("lele/1.png")) {
        picture->setPosition(200, 260);
        addChild(picture);
    }
    engine::LabelTTF* wechat = LobbyWidgets::label("官方微信号: KELVRO", 18);
    wechat->setAnchorPoint(engine::Vec2(0, 0));
    wechat->setPosition(100, 120);
    addChild(wechat);
    const std::string qq = engine::SettingsStore::getInstance()->getStringForKey(kQQSetting);
    engine::LabelTTF* qqLine = engine::LabelTTF::create(Util::a2u("客服QQ: ") + qq,
                                                        LobbyWidgets::kFont, 18);
    qqLine->setAnchorPoint(engine::Vec2(0, 0));
    qqLine->setPosition(100, 80);
    addChild(qqLine);

    engine::Menu* menu = engine::Menu::create();
    for (auto [text, action] : {std::pair{"联系客服", &NetGameService::gotoFriendService},
                                std::pair{"意见反馈", &NetGameService::gotoHelpService}}) {
        if (engine::MenuItemSprite* item = LobbyWidgets::textButton("lele/2.png", text, 20, engine::menuCallback(this, action))) {
            menu->addChild(item);
        }
    }
    menu->alignItemsVerticallyWithPadding(100);
    menu->setPosition(600, 200);
    addChild(menu);
    return true;
}

void NetGameService::gotoFriendService(engine::Ref*) {
    engine::Director::getInstance()->replaceScene(
        NetLeaveInfo::createScene(MessageTable::kServiceId, "系统好友", 0, "0", 0, NetLeaveInfo::kBackToService));
}

void NetGameService::gotoHelpService(engine::Ref*) {
    GameHelpScene* help = GameHelpScene::create();
    if (help == nullptr) return;
    help->setBtype(GameHelpScene::BackToService);
    help->choseHeadMenu(3);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(help);
    engine::Director::getInstance()->replaceScene(scene);
}

void NetGameService::onBackMenu() {
    GlobalRadio::set_scene_flag(1);
    engine::Director::getInstance()->replaceScene(MainFaceNew::createScene());
}
