/*
 * Fills in the form of a prepaid-card dialog and passes the finished payment to the Java host.
 * create builds the dialog, whose constructor sets the form before init runs, and scene wraps it
 * in a scene that stays empty when create fails. On payment, pay adds the user id and the recorded
 * goods code to what was typed.
 */
#include "shop/ChargeLiantong.h"

#include "core/NetDataManagement.h"
#include "engine/Scene.h"
#include "platform/JavaHost.h"
#include "shop/ShoppingFeelogic.h"

#include <new>

ChargeLiantong::ChargeLiantong() : ChargeDialog(Form{}) {
    form.layout = "Chargeliantong.Json";
    form.card = {"box1", "请输入充值卡号", 20, 1, true};
    form.password = {"box2", "请输入充值卡密码", 20, 1};
    form.amount = {"box3", "50", 20, 2};
    form.amountListAt = engine::Vec2(40, -40);
    form.cancel = Exit::HubScene;
    form.backKey = Exit::BackKeepingKeyboard;
}

ChargeLiantong* ChargeLiantong::create() {
    auto* dialog = new (std::nothrow) ChargeLiantong();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

engine::Scene* ChargeLiantong::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (ChargeLiantong* dialog = create()) scene->addChild(dialog);
    return scene;
}

void ChargeLiantong::FeeNativeEntry(int amount, int userId, const std::string& cardNumber, const std::string& password,
                           const std::string& goodsCode) {
    // The values follow the Java signature, not this function's parameter order: three strings,
    // then amount and user id as the two ints.
    platform::JavaHost::current()->callVoid("FeeTypeliantong", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V",
                                            {cardNumber, password, goodsCode, amount, userId});
}

void ChargeLiantong::pay(int amount, const std::string& cardNumber, const std::string& password) {
    FeeNativeEntry(amount, NetDataManagement::shareDateMange()->selfUserId, cardNumber, password,
                   ShoppingFeelogic::GetFeeObject()->goods_id);
}
