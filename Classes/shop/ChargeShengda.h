#pragma once

#include "shop/ChargeDialog.h"

#include <string>

namespace engine {
class Ref;
class Scene;
}  // namespace engine

// The game-card dialog: the card type (from the type list) of eight issuers, the card number, the
// password and the amount.
class ChargeShengda : public ChargeDialog {
public:
    // Null when initialisation fails.
    static ChargeShengda* create();
    static engine::Scene* scene();
    // Hands the game-card payment (card type 1-8) to the host app.
    static void FeeNativeEntry(const std::string& cardNumber, const std::string& password, int amount, int cardType,
                               int userId, const std::string& goodsCode);

private:
    ChargeShengda();
    bool init() override;
    void pay(int amount, const std::string& cardNumber, const std::string& password) override;
    const char* missingInput() const override;
    bool anotherListOpen() const override { return typeList != nullptr; }
    void closeOtherList() override;
    bool ownTouch(const engine::Touch* touch) override;
    void toggleTypeList(engine::Ref*);
    void pickType(engine::Ref* sender);

    CursorTextField* typeField = nullptr;
    engine::Widget* typeList = nullptr;
    int cardType = 0;  // 0 until a type is picked
};
