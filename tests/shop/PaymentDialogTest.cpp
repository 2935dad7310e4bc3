/*
 * Runs five payment dialogs (mobile, unicom, game card, unionpay, alipay) through the same steps:
 * fill the fields, confirm, and compare the alert with the call that reached the host. A table of
 * specs tells the shared helpers how the dialogs differ, so most tests loop over it or pick a spec
 * by index. A dialog opens either as a scene of its own or embedded on the lobby, which must then
 * already be running. Other tests cover open lists, the ways back to the hub, starting amounts and
 * a confirm made during a payment.
 */
#include "ShopFixture.h"

#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/InputMethod.h"
#include "engine/Widget.h"
#include "lobby/MainFaceNew.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeLiantong.h"
#include "shop/ChargeShengda.h"
#include "shop/ChargeYidong.h"
#include "shop/ChargeYinlian.h"
#include "shop/ChargeZhifubao.h"
#include "widgets/Alert.h"
#include "widgets/CursorTextField.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using engine::Widget;

enum class Kind { Mobile, Unicom, GameCard, UnionPay, Alipay };

// `method` is the host call a successful confirm must make. `card` says whether the dialog has
// card and password fields, which decides both where the amount field sits and which arguments the
// host receives.
struct DialogSpec {
    Kind kind;
    const char* name;
    const char* method;
    bool card;
    std::function<ChargeDialog*()> create;
};

// Tests pick entries by position (2 is the game card, 3 unionpay, 4 alipay), so a reordering would
// silently point them at another dialog.
const DialogSpec kDialogs[] = {
    {Kind::Mobile, "mobile", "FeeTypeyidong", true, [] { return ChargeYidong::create(); }},
    {Kind::Unicom, "unicom", "FeeTypeliantong", true, [] { return ChargeLiantong::create(); }},
    {Kind::GameCard, "game card", "FeeTypeGamecard", true, [] { return ChargeShengda::create(); }},
    {Kind::UnionPay, "unionpay", "FeeTypeyinlian", false, [] { return ChargeYinlian::create(); }},
    {Kind::Alipay, "alipay", "FeeTypeZhifubao", false, [] { return ChargeZhifubao::create(); }},
};

class PaymentDialog : public shoptest::ShopFixture {
protected:
    // The dialog as a scene of its own (or embedded on the lobby).
    ChargeDialog* open(const DialogSpec& spec, bool embedded = false) {
        ChargeDialog* dialog = spec.create();
        if (dialog == nullptr) return nullptr;
        // The embedded form needs a running lobby, as the dialog is added to the lobby's layer.
        // Its add type is set before it joins the tree, and it gets the tag and z-order that the
        // embedded hub uses too.
        if (embedded) {
            dialog->setAddType(1);
            sceneLayerOf<MainFaceNew>()->addChild(dialog, ChargeFirst::kEmbeddedZOrder, ChargeFirst::kEmbeddedTag);
            harness.advanceFrames(1);
            return dialog;
        }
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(dialog);
        engine::Director::getInstance()->replaceScene(scene);
        framesUntil([scene] { return engine::Director::getInstance()->getRunningScene() == scene; }, 10);
        return dialog;
    }
    // The dialog's text fields in the order they were made: card, password, amount (and type).
    static std::vector<CursorTextField*> fields(ChargeDialog* dialog) {
        // The result follows child order, so callers can index it: card dialogs have card 0,
        // password 1 and amount 2, and the game card adds its type at 3. Without a card the amount
        // is at 0.
        return testsupport::childrenOfType<CursorTextField>(Widget::seekWidgetByName(dialog, "buttom"));
    }
    static CursorTextField* amountField(ChargeDialog* dialog, const DialogSpec& spec) {
        return fields(dialog)[spec.card ? 2 : 0];
    }
    static void replaceText(CursorTextField* field, const std::string& text) {
        engine::InputMethod& keyboard = engine::InputMethod::getInstance();
        // Text goes in through the keyboard, as a player would enter it, so the field's own input
        // handling takes part. The old text is deleted first because dialogs start with an amount
        // and are refilled between cases.
        field->attachWithIME();
        while (!field->getInputText().empty()) keyboard.deleteBackward();
        if (!text.empty()) keyboard.insertText(text);
        keyboard.close();
    }
    bool tapWidget(ChargeDialog* dialog, const char* name) { return harness.tap(Widget::seekWidgetByName(dialog, name)); }
    void fill(ChargeDialog* dialog, const DialogSpec& spec, const std::string& card, const std::string& pin,
              const std::string& amount) {
        if (spec.card) {
            replaceText(fields(dialog)[0], card);
            replaceText(fields(dialog)[1], pin);
        }
        replaceText(amountField(dialog, spec), amount);
        // If the type list is closed, it is opened and its first entry picked, which is why the
        // payments expected after fill() carry type 1. The other dialogs have no type to choose.
        if (spec.kind == Kind::GameCard && !Widget::seekWidgetByName(dialog, "typebut1")) {
            tapWidget(dialog, "downbut");
            tapWidget(dialog, "typebut1");
        }
    }
    // Returns the text of the alert that a confirm raised, or "" if none appeared. An empty result
    // does not prove a payment, since a blocked button gives the same, so callers also look at the
    // host calls. Those are cleared first and therefore belong to this confirm alone.
    std::string confirmMessage(ChargeDialog* dialog) {
        const std::size_t before = testsupport::ClientHarness::alertsOn(currentScene()).size();
        harness.host().clearCalls();
        tapWidget(dialog, "okbut");
        const auto alerts = testsupport::ClientHarness::alertsOn(currentScene());
        if (alerts.size() == before) return "";
        const std::string text = alertText(currentScene());
        // The alert is taken away so that it cannot cover the dialog when the next case fills it
        // in.
        alerts.back()->removeFromParent();
        return text;
    }
    // Every file of the writable directory that holds `text`.
    std::vector<std::string> filesHolding(const std::string& text) const {
        std::vector<std::string> holding;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(harness.writableDir())) {
            if (entry.is_regular_file() && shoptest::readText(entry.path()).find(text) != std::string::npos)
                holding.push_back(entry.path().filename().string());
        }
        return holding;
    }
};

// The game card: type from its list, card and masked PIN typed, amount from the amount list.
TEST_F(PaymentDialog, GameCardPaymentReachesTheHostAndLeavesNoTrace) {
    fee()->goods_id = "013";
    auto* dialog = open(kDialogs[2]);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(tapWidget(dialog, "downbut"));
    ASSERT_TRUE(tapWidget(dialog, "typebut8"));
    EXPECT_EQ(Widget::seekWidgetByName(dialog, "typebut8"), nullptr);  // the list closed
    // Field 3, the type, exists only in the game card dialog and shows the name picked from the
    // list.
    EXPECT_EQ(fields(dialog)[3]->getString(), "搜狐充值卡");
    harness.type(fields(dialog)[0], "5105999911");
    harness.type(fields(dialog)[1], "73190455");
    EXPECT_EQ(fields(dialog)[1]->getString(), "********");
    ASSERT_TRUE(tapWidget(dialog, "addbut"));
    ASSERT_TRUE(tapWidget(dialog, "but8"));
    EXPECT_EQ(fields(dialog)[2]->getInputText(), "5000");
    EXPECT_EQ(confirmMessage(dialog), "");
    const auto paid = harness.host().callsTo("FeeTypeGamecard");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].signature, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;III)V");
    // The arguments are card, password, goods code, amount, the chosen type (8, from "typebut8")
    // and 4711. The password arrives in clear although its field shows eight asterisks.
    EXPECT_EQ(paid[0].args, (platform::JavaArgs{std::string("5105999911"), std::string("73190455"), std::string("013"),
                                                5000, 8, 4711}));
    // The search for the card data comes after this call, the back key and three more frames, so
    // that anything written while the dialog closes is found as well.
    ShoppingFeelogic::restoreprefile();
    harness.pressBack();
    harness.advanceFrames(3);
    for (const char* secret : {"5105999911", "73190455"}) {
        EXPECT_EQ(logCount(secret), 0u) << secret;
        EXPECT_TRUE(filesHolding(secret).empty()) << secret;
    }
}

TEST_F(PaymentDialog, ConfirmChecksEveryDialogsInput) {
    const char* kIncomplete = "请输入完整数据";
    const char* kInvalid = "输入不合法，请仔细检查输入项";
    const char* kZero = "输入值为零，请重新输入";
    struct Case {
        std::string card, pin, amount;
        const char* message;  // null: paid
        std::vector<Kind> kinds;
    };
    const std::vector<Kind> all = {Kind::Mobile, Kind::Unicom, Kind::GameCard, Kind::UnionPay, Kind::Alipay};
    const std::vector<Kind> cards = {Kind::Mobile, Kind::Unicom, Kind::GameCard};
    // The amounts probe the edges: "00" counts as zero although it is not the text "0", and nine
    // digits pass where ten fail. The limit is one of length, not of int overflow, as 1234567890
    // would still fit in 32 bits. Rows whose outcome differs between dialogs list only the kinds
    // they hold for.
    const std::vector<Case> cases = {
        {"1", "x", "50", nullptr, all},
        {"", "x", "50", kIncomplete, cards},
        {"1", "", "50", kIncomplete, cards},
        {"1", "x", "", kIncomplete, all},
        {"1", "x", "0", kZero, all},
        {"1", "x", "00", kZero, all},
        {"1", "x", "12a", kInvalid, all},
        {"1", "x", "10000", kIncomplete, {Kind::UnionPay, Kind::Alipay}},
        {"1", "x", "10000", nullptr, {Kind::Mobile, Kind::Unicom, Kind::GameCard}},
        {"1", "x", "123456789", nullptr, {Kind::Unicom, Kind::GameCard}},
        {"1", "x", "1234567890", kInvalid, {Kind::Unicom, Kind::GameCard}},
        {"1", "x", "123456789a", kInvalid, {Kind::Unicom, Kind::GameCard}},
    };
    fee()->goods_id = "005";
    for (const DialogSpec& spec : kDialogs) {
        auto* dialog = open(spec);
        ASSERT_NE(dialog, nullptr) << spec.name;
        for (const Case& c : cases) {
            if (std::find(c.kinds.begin(), c.kinds.end(), spec.kind) == c.kinds.end()) continue;
            SCOPED_TRACE(std::string(spec.name) + " [" + c.card + "|" + c.pin + "|" + c.amount + "]");
            // One dialog serves all its cases, so each fill must replace what the previous case
            // left behind.
            fill(dialog, spec, c.card, c.pin, c.amount);
            EXPECT_EQ(confirmMessage(dialog), c.message ? c.message : "");
            const auto paid = harness.host().callsTo(spec.method);
            ASSERT_EQ(paid.size(), c.message ? 0u : 1u);
            // A refused input has no host call to compare, and its amount may not be a number at
            // all: std::stoi would throw on the empty one.
            if (c.message) continue;
            const int amount = std::stoi(c.amount);
            // Three argument shapes: the game card adds its type after the amount, the other card
            // dialogs leave it out, and the cardless ones send only goods code, amount and 4711.
            const platform::JavaArgs expected =
                spec.kind == Kind::GameCard ? platform::JavaArgs{c.card, c.pin, std::string("005"), amount, 1, 4711}
                : spec.card                 ? platform::JavaArgs{c.card, c.pin, std::string("005"), amount, 4711}
                                            : platform::JavaArgs{std::string("005"), amount, 4711};
            EXPECT_EQ(paid[0].args, expected);
        }
    }
}

// Only card and password are typed and the type list is never opened, so the confirm must stop
// with the incomplete-data alert and make no host call.
TEST_F(PaymentDialog, GameCardWithoutATypeIsRefused) {
    auto* dialog = open(kDialogs[2]);
    harness.type(fields(dialog)[0], "77");
    harness.type(fields(dialog)[1], "88");
    EXPECT_EQ(confirmMessage(dialog), "请输入完整数据");
    EXPECT_TRUE(harness.host().callsTo("FeeTypeGamecard").empty());
}

// An open list takes the taps on OK and cancel and keeps the boxes from the keyboard.
TEST_F(PaymentDialog, AnOpenListBlocksTheButtonsAndTheKeyboards) {
    for (const DialogSpec& spec : kDialogs) {
        SCOPED_TRACE(spec.name);
        auto* dialog = open(spec);
        ASSERT_TRUE(tapWidget(dialog, "addbut"));
        ASSERT_NE(Widget::seekWidgetByName(dialog, "but1"), nullptr);
        EXPECT_EQ(confirmMessage(dialog), "");
        // Together with the empty message above, this shows that the tap on OK did nothing,
        // neither an alert nor a payment.
        EXPECT_TRUE(harness.host().callsTo(spec.method).empty());
        ASSERT_TRUE(tapWidget(dialog, "cancelbut"));
        harness.advanceFrames(2);
        EXPECT_EQ(sceneLayerOf<ChargeDialog>(), dialog);
        // The tapped widget is the box around a text field, and its name depends on the dialog:
        // "box2" for mobile and unicom, "passwordbox" for the game card, "numbox" for the rest.
        const char* box = spec.card ? "box2" : "numbox";
        if (spec.kind == Kind::GameCard) box = "passwordbox";
        ASSERT_TRUE(tapWidget(dialog, box));
        EXPECT_FALSE(engine::InputMethod::getInstance().isOpen());
        ASSERT_TRUE(tapWidget(dialog, "addbut"));  // closes the list again
        EXPECT_EQ(Widget::seekWidgetByName(dialog, "but1"), nullptr);
    }
}

// Ways out: each leads to the hub, embedded in the dialog's place or as the running scene.
TEST_F(PaymentDialog, WaysBackToTheHub) {
    // The outcome does not follow from `embedded` alone: the embedded mobile dialog returns to an
    // embedded hub by "back" but to the hub scene by "cancel" or the key. Check a row against its
    // own dialog before changing it.
    const struct {
        int dialog;
        bool embedded;
        const char* way;  // "back", "cancel", "key"
        bool embeddedHub;  // an embedded hub takes the dialog's place; else the hub scene runs
        bool keyboardReset;
    } cases[] = {
        {0, true, "back", true, true},    {0, true, "cancel", false, false}, {0, true, "key", false, false},
        {0, false, "back", false, true},  {1, false, "key", false, false},   {1, true, "key", true, false},
        {2, true, "cancel", true, true},  {3, false, "cancel", false, true}, {4, true, "key", true, true},
    };
    for (const auto& c : cases) {
        const DialogSpec& spec = kDialogs[c.dialog];
        SCOPED_TRACE(std::string(spec.name) + " " + c.way + (c.embedded ? " embedded" : ""));
        // A fresh lobby is put on stage for each embedded case, since the previous case may have
        // replaced it with the hub scene.
        if (c.embedded) {
            engine::Scene* lobby = MainFaceNew::createScene();
            engine::Director::getInstance()->replaceScene(lobby);
            framesUntil([lobby] { return engine::Director::getInstance()->getRunningScene() == lobby; }, 10);
        }
        auto* dialog = open(spec, c.embedded);
        ASSERT_NE(dialog, nullptr);
        harness.host().clearCalls();
        // Taken after the dialog opened, so a difference later means that the way out changed the
        // scene, not open().
        engine::Scene* before = currentScene();
        if (std::string(c.way) == "back") tapWidget(dialog, "backbut");
        if (std::string(c.way) == "cancel") tapWidget(dialog, "cancelbut");
        if (std::string(c.way) == "key") harness.pressBack();
        harness.advanceFrames(2);
        if (c.embeddedHub) {
            EXPECT_EQ(currentScene(), before);
            auto* lobby = sceneLayerOf<MainFaceNew>();
            ASSERT_NE(lobby, nullptr);
            EXPECT_NE(dynamic_cast<ChargeFirst*>(lobby->getChildByTag(ChargeFirst::kEmbeddedTag)), nullptr);
        } else {
            EXPECT_NE(currentScene(), before);
            EXPECT_NE(sceneLayerOf<ChargeFirst>(), nullptr);
            EXPECT_EQ(sceneLayerOf<MainFaceNew>(), nullptr);
        }
        const auto resets = harness.host().callsTo("setInputType");
        // Only the last call counts, and it must be {0, 0}. No call at all, or a later one with
        // other arguments, reads as no reset. Calls made while the dialog opened were cleared
        // above.
        EXPECT_EQ(!resets.empty() && resets.back().args == (platform::JavaArgs{0, 0}), c.keyboardReset);
    }
}

TEST_F(PaymentDialog, AmountDialogsStartFromTheGoodsAndTellTheWatchdog) {
    // The starting amount depends on the goods code, and "000" and "022" both give 50. The limit
    // varies only for unionpay, 5 or 6; alipay has 6 throughout, so "003" expects 5 at index 3 and
    // 6 at index 4.
    const struct {
        const char* code;
        const char* initial;
        int unionPayLimit;
    } cases[] = {{"003", "10", 5}, {"006", "100", 5}, {"011", "10", 6}, {"013", "50", 6}, {"000", "50", 5}, {"022", "50", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The code must be set before the dialog opens, because the amount field is read without
        // any typing.
        fee()->goods_id = c.code;
        for (int index : {3, 4}) {
            auto* dialog = open(kDialogs[index]);
            EXPECT_EQ(amountField(dialog, kDialogs[index])->getInputText(), c.initial);
            const auto initial = ChargeDialog::initialAmountOf(c.code, index == 3);
            EXPECT_EQ(initial.limit, index == 3 ? c.unionPayLimit : 6);
            EXPECT_TRUE(gameData::sharedGameData()->isInTwoPage);
        }
    }
    // Whatever takes the dialog off the stage clears the flag: here the lobby replaces it.
    engine::Director::getInstance()->replaceScene(MainFaceNew::createScene());
    harness.advanceFrames(2);
    EXPECT_FALSE(gameData::sharedGameData()->isInTwoPage);
}

// A confirm while the payment is being handed over starts no second one.
TEST_F(PaymentDialog, NoSecondPaymentWhileOneIsHandedOver) {
    auto* dialog = open(kDialogs[3]);
    Widget* ok = Widget::seekWidgetByName(dialog, "okbut");
    int calls = 0;
    // The handler runs inside the host call and presses OK again from there, which is the moment
    // under test. It does so only on the first call, so the later confirm is counted without
    // nesting: calls stays 1 after the first press and reaches 2 after the second.
    harness.host().setHandler("FeeTypeyinlian", [&](const platform::JavaCall&) {
        if (++calls == 1) ok->releaseUpEvent();
    });
    ok->releaseUpEvent();
    EXPECT_EQ(calls, 1);
    ok->releaseUpEvent();  // once handed over, the player may confirm again
    EXPECT_EQ(calls, 2);
}

}  // namespace
