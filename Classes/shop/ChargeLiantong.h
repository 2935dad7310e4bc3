#pragma once

#include "shop/ChargeDialog.h"

#include <string>

namespace engine {
class Scene;
}

// The China Unicom prepaid-card dialog.
class ChargeLiantong : public ChargeDialog {
public:
    // Null when initialisation fails.
    static ChargeLiantong* create();
    static engine::Scene* scene();
    // Hands the card payment to the host app.
    static void FeeNativeEntry(int amount, int userId, const std::string& cardNumber, const std::string& password,
                               const std::string& goodsCode);

private:
    ChargeLiantong();
    void pay(int amount, const std::string& cardNumber, const std::string& password) override;
};
