/*
 * Fills in the form of a card-number and password dialog and passes the finished payment to the
 * Java host. The constructor sets the form before create runs init, and a dialog that fails there
 * is deleted, which leaves scene with an empty scene. Cancel and the back key both lead to the hub
 * scene.
 */
#include "shop/ChargeYidong.h"

#include "core/NetDataManagement.h"
#include "engine/Scene.h"
#include "platform/JavaHost.h"
#include "shop/ShoppingFeelogic.h"

#include <new>

ChargeYidong::ChargeYidong() : ChargeDialog(Form{}) {
    form.layout = "Chargeyidong.Json";
    form.card = {"box1", "请输入卡号（17位）", 20, 1, true};
    form.password = {"box2", "请输入密码", 20, 1};
    form.amount = {"box3", "50", 5, 2};
    form.amountListAt = engine::Vec2(40, -20);
    form.cancel = Exit::HubScene;
    form.backKey = Exit::HubScene;
}

ChargeYidong* ChargeYidong::create() {
    auto* dialog = new (std::nothrow) ChargeYidong();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

engine::Scene* ChargeYidong::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (ChargeYidong* dialog = create()) scene->addChild(dialog);
    return scene;
}

void ChargeYidong::FeeNativeEntry(int amount, int userId, const std::string& cardNumber, const std::string& password,
                           const std::string& goodsCode) {
    // The argument list is in the order of the Java signature, strings before ints, so amount and
    // user id move from first to last.
    platform::JavaHost::current()->callVoid("FeeTypeyidong", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V",
                                            {cardNumber, password, goodsCode, amount, userId});
}

void ChargeYidong::pay(int amount, const std::string& cardNumber, const std::string& password) {
    FeeNativeEntry(amount, NetDataManagement::shareDateMange()->selfUserId, cardNumber, password,
                   ShoppingFeelogic::GetFeeObject()->goods_id);
}
