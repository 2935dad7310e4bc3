#pragma once

#include "shop/ChargeDialog.h"

#include <string>

namespace engine {
class Scene;
}

// The UnionPay amount dialog.
class ChargeYinlian : public ChargeDialog {
public:
    // Null when initialisation fails.
    static ChargeYinlian* create();
    static engine::Scene* scene();
    // Hands the payment to the host app; uses no state of a dialog (the hub pays directly).
    static void FeeNativeEntry(int amount, int userId, const std::string& goodsCode);

private:
    ChargeYinlian();
    void pay(int amount, const std::string& cardNumber, const std::string& password) override;
};
