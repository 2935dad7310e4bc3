/*
 * Sets up a dialog that asks only for an amount and passes the payment to the Java host. The
 * recorded goods code is used twice: the constructor derives the amount's starting text and limit
 * from it, and pay reads it again when the payment is sent. No card or password field is set, so
 * pay ignores those two arguments.
 */
#include "shop/ChargeYinlian.h"

#include "core/NetDataManagement.h"
#include "engine/Scene.h"
#include "platform/JavaHost.h"
#include "shop/ShoppingFeelogic.h"

#include <new>

ChargeYinlian::ChargeYinlian() : ChargeDialog(Form{}) {
    // The goods code must be recorded before the dialog is built, since the amount field is
    // prepared from it here.
    const InitialAmount initialAmount = initialAmountOf(ShoppingFeelogic::GetFeeObject()->goods_id, true);
    form.layout = "Chargeyinlian.Json";
    form.amount = {"numbox", "50", initialAmount.limit, 0, true};
    form.amountText = initialAmount.text;
    form.amountListAt = engine::Vec2(90, 55);
    form.amountBytes = 4;
    form.javaPage = true;
    form.digitKeyboard = true;
}

ChargeYinlian* ChargeYinlian::create() {
    auto* dialog = new (std::nothrow) ChargeYinlian();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

engine::Scene* ChargeYinlian::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (ChargeYinlian* dialog = create()) scene->addChild(dialog);
    return scene;
}

void ChargeYinlian::FeeNativeEntry(int amount, int userId, const std::string& goodsCode) {
    platform::JavaHost::current()->callVoid("FeeTypeyinlian", "(Ljava/lang/String;II)V", {goodsCode, amount, userId});
}

void ChargeYinlian::pay(int amount, const std::string&, const std::string&) {
    FeeNativeEntry(amount, NetDataManagement::shareDateMange()->selfUserId, ShoppingFeelogic::GetFeeObject()->goods_id);
}
