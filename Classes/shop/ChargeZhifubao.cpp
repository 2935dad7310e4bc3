/*
 * Sets up an amount-only dialog and hands the payment to the Java host. The constructor fills the
 * form from the goods code recorded in the fee object, create then runs init, and pay sends the
 * amount with the user id and that same goods code, read afresh. The card number and password
 * arguments of pay stay unused because the form sets no such fields.
 */
#include "shop/ChargeZhifubao.h"

#include "core/NetDataManagement.h"
#include "engine/Scene.h"
#include "platform/JavaHost.h"
#include "shop/ShoppingFeelogic.h"

#include <new>

ChargeZhifubao::ChargeZhifubao() : ChargeDialog(Form{}) {
    // Later changes to the recorded goods code do not reach this starting text and limit, though
    // pay does pick them up.
    const InitialAmount initialAmount = initialAmountOf(ShoppingFeelogic::GetFeeObject()->goods_id, false);
    form.layout = "charge800_480_2.Json";
    form.amount = {"numbox", "50", initialAmount.limit, 0, true};
    form.amountText = initialAmount.text;
    form.amountListAt = engine::Vec2(100, 25);
    form.amountBytes = 4;
    form.javaPage = true;
    form.digitKeyboard = true;
}

ChargeZhifubao* ChargeZhifubao::create() {
    auto* dialog = new (std::nothrow) ChargeZhifubao();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

engine::Scene* ChargeZhifubao::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (ChargeZhifubao* dialog = create()) scene->addChild(dialog);
    return scene;
}

void ChargeZhifubao::FeeNativeEntry(int amount, int userId, const std::string& goodsCode) {
    platform::JavaHost::current()->callVoid("FeeTypeZhifubao", "(Ljava/lang/String;II)V", {goodsCode, amount, userId});
}

void ChargeZhifubao::pay(int amount, const std::string&, const std::string&) {
    FeeNativeEntry(amount, NetDataManagement::shareDateMange()->selfUserId, ShoppingFeelogic::GetFeeObject()->goods_id);
}
