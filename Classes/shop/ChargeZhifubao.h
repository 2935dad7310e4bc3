#pragma once

#include "shop/ChargeDialog.h"

#include <string>

namespace engine {
class Scene;
}

// The Alipay amount dialog.
class ChargeZhifubao : public ChargeDialog {
public:
    // Null when initialisation fails.
    static ChargeZhifubao* create();
    static engine::Scene* scene();
    // Hands the payment to the host app; uses no state of a dialog (the hub pays directly).
    static void FeeNativeEntry(int amount, int userId, const std::string& goodsCode);

private:
    ChargeZhifubao();
    void pay(int amount, const std::string& cardNumber, const std::string& password) override;
};
