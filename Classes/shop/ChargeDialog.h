#pragma once

#include "engine/Geometry.h"
#include "shop/ChargeScreen.h"

#include <string>

class CursorTextField;

namespace engine {
class Ref;
class Widget;
}  // namespace engine

// The card and amount dialogs of the recharge hub: card number, password and amount fields over
// the layout's boxes, the amount list, the checks of a confirm and the ways back to the hub.
// Each payment channel describes its dialog with a Form and pays in `pay`. Main thread only.
class ChargeDialog : public ChargeScreen {
public:
    // Where the cancel button and the back key lead.
    enum class Exit { HubScene, Back, BackKeepingKeyboard };

    struct Field {
        const char* box = nullptr;  // null: the dialog has no such field
        const char* placeholder = "";
        int limit = 20;
        int keyboardType = 0;
        // A tap on the box with the lists closed is taken (the touch goes no further).
        bool tapTaken = false;
    };

    struct Form {
        const char* layout;
        Field card;
        Field password;
        Field amount;
        std::string amountText = "50";  // initial amount
        engine::Vec2 amountListAt;
        // Most bytes of an amount; 0: no bound but the digit check's.
        int amountBytes = 0;
        Exit cancel = Exit::Back;
        Exit backKey = Exit::Back;
        // The dialog hands the player to a page of the host app (the watchdog is told).
        bool javaPage = false;
        // The keyboard is set to digits once when the dialog is built.
        bool digitKeyboard = false;
    };

    // The UnionPay and Alipay dialogs' initial amount and byte limit by the goods code in progress.
    struct InitialAmount {
        std::string text;
        int limit;
    };
    static InitialAmount initialAmountOf(const std::string& goodsCode, bool unionPay);

    ~ChargeDialog() override;

    // True when every byte is a decimal digit (also for an empty text).
    static bool is_digit(const std::string& text);

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    explicit ChargeDialog(Form form) : form(std::move(form)) {}
    bool init() override;

    // The checked input; a dialog without such a field gets empty text.
    virtual void pay(int amount, const std::string& cardNumber, const std::string& password) = 0;
    // A check of its own before the amount's (the game card's type); the message, or null.
    virtual const char* missingInput() const { return nullptr; }
    // The game card's type list: its touches and its closing.
    virtual bool anotherListOpen() const { return false; }
    virtual void closeOtherList() {}
    // A touch of the dialog's own before the common rules; true when it is taken.
    virtual bool ownTouch(const engine::Touch*) { return false; }

    // A message alert on the running scene; the dialog stays as it was.
    static void showMessage(const char* text);
    bool listOpen() const { return amountList != nullptr || anotherListOpen(); }
    // Back: the keyboard reset, the lists closed, then the hub (embedded in this place, or its scene).
    void back(bool resetKeyboard = true);
    void closeLists();
    // Fits a widget layout's list at `at` into the dialog's layout.
    engine::Widget* openList(const char* layout, engine::Vec2 at);

    Form form;
    CursorTextField* cardField = nullptr;
    CursorTextField* passwordField = nullptr;
    CursorTextField* amountField = nullptr;
    engine::Widget* inputPanel = nullptr;

private:
    CursorTextField* addField(const Field& field, const std::string& text);
    void fieldTouch(const Field& field, CursorTextField* textField, const engine::Touch* touch, bool& taken) const;
    void toggleAmountList(engine::Ref*);
    void pickAmount(engine::Ref* sender);
    void confirm(engine::Ref*);
    void cancel(engine::Ref*);
    void leave(Exit exit);
    void wipe();

    engine::Widget* amountList = nullptr;
    std::string cardNumber;
    std::string password;
    int amount = 0;
    bool handingOver = false;
};
