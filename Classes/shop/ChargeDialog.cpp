/*
 * Runs a payment form that a description, form, configures: its layout, input boxes, amount limits
 * and ways of leaving. init builds the fields from it, touches open the keyboard or the amount
 * list, and confirm copies the inputs into members, checks them and hands them to pay. A field the
 * form does not have stays null, and the code treats null as not asked for. The copied card
 * number, password and amount are wiped when the dialog leaves the stage and again on destruction.
 */
#include "shop/ChargeDialog.h"

#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/WidgetButton.h"
#include "engine/WidgetLayer.h"
#include "engine/WidgetLayoutReader.h"
#include "shop/ChargeFirst.h"
#include "shop/ShoppingFeelogic.h"
#include "widgets/Alert.h"
#include "widgets/CursorTextField.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kAmountList = "ChargePop.Json";
// The order must match the list's buttons: but1 gets tag 0 and picks the first entry, but8 gets
// tag 7 and picks the last.
constexpr const char* kAmounts[] = {"10", "50", "100", "200", "500", "1000", "2000", "5000"};
constexpr const char* kFont = "Airal";
constexpr float kFontSize = 24;
// An amount has at most 9 digits.
constexpr std::size_t kMostAmountDigits = 9;

// Undoes the 2, 0 that init sets for a digit keyboard; the setting is static, so it would
// otherwise outlast this dialog.
void resetKeyboard() { CursorTextField::setInput(0, 0); }

// Wipes a text's bytes before it is released.
void scrub(std::string& text) {
    // clear() alone only resets the length and need not overwrite the characters, so they are
    // zeroed first.
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

}  // namespace

// Gives the preset amount text and its length limit for a goods code. Code "011" gives "10" with
// limit 6 either way, "003" gives "10" with 5 for unionPay and 6 otherwise, and an unlisted code
// falls back to "50".
ChargeDialog::InitialAmount ChargeDialog::initialAmountOf(const std::string& goodsCode, bool unionPay) {
    static const struct {
        const char* code;
        const char* text;
        int unionPayLimit;
    } kInitial[] = {{"003", "10", 5}, {"004", "20", 5}, {"005", "50", 5}, {"006", "100", 5},
                    {"011", "10", 6}, {"012", "20", 6}, {"013", "50", 6}};
    constexpr int kAlipayLimit = 6;
    for (const auto& entry : kInitial) {
        if (goodsCode == entry.code) return {entry.text, unionPay ? entry.unionPayLimit : kAlipayLimit};
    }
    return {"50", unionPay ? 5 : kAlipayLimit};
}

// Covers a dialog destroyed without having gone through onExit.
ChargeDialog::~ChargeDialog() { wipe(); }

// True for an empty text as well, so confirm rejects an empty amount before it asks.
bool ChargeDialog::is_digit(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ChargeDialog::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    addType = 0;
    if (!loadLayout(form.layout)) return false;
    if (engine::Widget* backButton = widget("backbut")) {
        backButton->addReleaseEvent([this](engine::Ref*) { back(); });
        followVisibleOrigin(backButton, true);
    }
    inputPanel = widget("buttom");
    // Must be settled before the fields are made, since addField attaches them to the panel
    // without testing it.
    if (inputPanel == nullptr) return false;
    cardField = addField(form.card, "");
    passwordField = addField(form.password, "");
    if (passwordField) passwordField->setMasked(true);
    amountField = addField(form.amount, form.amountText);
    if (form.digitKeyboard) CursorTextField::setInput(2, 0);
    if (engine::Widget* add = widget("addbut")) add->addReleaseEvent(this, &ChargeDialog::toggleAmountList);
    if (engine::Widget* ok = widget("okbut")) ok->addReleaseEvent(this, &ChargeDialog::confirm);
    if (engine::Widget* no = widget("cancelbut")) no->addReleaseEvent(this, &ChargeDialog::cancel);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

// Lays a text field over the layout's placeholder box, taking its size and position. Returns null
// when the form names no box, the layout lacks it or the field cannot be created. The placeholder
// is converted from GBK, while the initial text is used as it stands.
CursorTextField* ChargeDialog::addField(const Field& field, const std::string& text) {
    if (field.box == nullptr) return nullptr;
    engine::Widget* box = widget(field.box);
    if (box == nullptr) return nullptr;
    CursorTextField* textField =
        CursorTextField::textFieldWithPlaceHolder(Util::a2u(field.placeholder), text, kFont, kFontSize, field.limit);
    if (textField == nullptr) return nullptr;
    textField->setRect(box->getContentSize());
    textField->setPosition(box->getPosition());
    textField->keyboardType = field.keyboardType;
    inputPanel->addChild(textField);
    return textField;
}

void ChargeDialog::onEnter() {
    ChargeScreen::onEnter();
    if (form.javaPage) gameData::sharedGameData()->isInTwoPage = true;
}

void ChargeDialog::onExit() {
    // Whatever takes the dialog off the stage (back, a kick, a reconnection), the watchdog no
    // longer counts the host's page as in front.
    if (form.javaPage) gameData::sharedGameData()->isInTwoPage = false;
    // Dropping the copies loses nothing the dialog needs, because confirm reads the fields again
    // each time.
    wipe();
    ChargeScreen::onExit();
}

void ChargeDialog::wipe() {
    scrub(cardNumber);
    scrub(password);
    amount = 0;
}

// The alert is attached to the running scene rather than to this dialog; without a running scene
// nothing is shown.
void ChargeDialog::showMessage(const char* text) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    Alert* alert = Alert::create();
    if (running == nullptr || alert == nullptr) return;
    alert->setContent(text);
    alert->setSureTile("确定");
    alert->bulidTheAlert();
    running->addChild(alert);
}

engine::Widget* ChargeDialog::openList(const char* layout, engine::Vec2 at) {
    engine::Widget* list = engine::WidgetLayoutReader::widgetFromJsonFile(layout);
    if (list == nullptr) return nullptr;
    list->setPosition(at);
    widgets->addWidget(list);
    return list;
}

// Opens the list on one press and removes it on the next. If the layout does not load, the pointer
// stays null and the next press tries again.
void ChargeDialog::toggleAmountList(engine::Ref*) {
    if (amountList) {
        widgets->removeWidget(amountList);
        amountList = nullptr;
        return;
    }
    amountList = openList(kAmountList, form.amountListAt);
    if (amountList == nullptr) return;
    // The bound must equal the number of entries in kAmounts, as must the tag check in pickAmount.
    for (int i = 0; i < 8; ++i) {
        auto* button = dynamic_cast<engine::WidgetButton*>(
            engine::Widget::seekWidgetByName(amountList, "but" + std::to_string(i + 1)));
        if (button == nullptr) continue;
        button->setTag(i);
        button->setTitleColor(engine::Color3B::BLACK);
        button->addReleaseEvent(this, &ChargeDialog::pickAmount);
    }
}

void ChargeDialog::pickAmount(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Widget*>(sender);
    // The tag is used as an array index, so anything outside 0 to 7 is dropped here.
    if (amountList == nullptr || button == nullptr || button->getTag() < 0 || button->getTag() >= 8) return;
    // Picked before the list is removed, as the removal may free the button; the text itself
    // belongs to the constant table and stays valid.
    const char* picked = kAmounts[button->getTag()];
    widgets->removeWidget(amountList);
    amountList = nullptr;
    if (amountField) {
        amountField->setString(picked);
        amountField->setColor(engine::Color3B::BLACK);
    }
}

void ChargeDialog::closeLists() {
    if (amountList) widgets->removeWidget(amountList);
    amountList = nullptr;
    closeOtherList();
}

void ChargeDialog::fieldTouch(const Field& field, CursorTextField* textField, const engine::Touch* touch,
                              bool& taken) const {
    // The null test comes first: a form without this field may have a null box name, which must
    // not reach widget().
    if (textField == nullptr || !touchInside(touch, widget(field.box))) return;
    if (listOpen()) {
        textField->setabletouch();
        return;
    }
    textField->openIME();
    // Written only when the keyboard was opened, so a touch outside this box keeps the result of
    // the earlier fields.
    taken = field.tapTaken;
}

// The order of the tests decides who gets the touch: the back button when addType is 1, then the
// two form buttons, then ownTouch, then the input fields, and the widgets last.
bool ChargeDialog::touchBegan(engine::Touch* touch, engine::Event* event) {
    if (addType == 1 && touchInside(touch, widget("backbut"))) {
        back();
        return true;
    }
    if (touchInside(touch, widget("okbut"), 4) || touchInside(touch, widget("cancelbut"), 4))
        return listOpen() || offerToWidgets(touch, event);
    if (ownTouch(touch)) return true;
    bool taken = false;
    fieldTouch(form.card, cardField, touch, taken);
    fieldTouch(form.password, passwordField, touch, taken);
    fieldTouch(form.amount, amountField, touch, taken);
    return taken || offerToWidgets(touch, event);
}

void ChargeDialog::confirm(engine::Ref*) {
    // A payment being handed over to the host is not started twice.
    if (handingOver) return;
    if (cardField) cardNumber = cardField->getInputText();
    if (passwordField) password = passwordField->getInputText();
    const std::string amountText = amountField ? amountField->getInputText() : std::string();
    const bool cardMissing = (cardField && cardNumber.empty()) || (passwordField && password.empty());
    // An amountBytes of 0 means no limit. With a limit of 5, "100000" has 6 bytes and is reported
    // as incomplete data.
    const bool amountMissing =
        amountText.empty() || (form.amountBytes > 0 && amountText.size() > static_cast<std::size_t>(form.amountBytes));
    if (cardMissing || amountMissing) {
        showMessage("请输入完整数据");
        return;
    }
    // Asked after the shared checks; a null answer means the form's own inputs are complete.
    if (const char* missing = missingInput()) {
        showMessage(missing);
        return;
    }
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the atoi below cannot
    // overflow.
    if (!is_digit(amountText) || amountText.size() > kMostAmountDigits) {
        showMessage("输入不合法，请仔细检查输入项");
        return;
    }
    amount = std::atoi(amountText.c_str());
    // Catches texts such as "000", which are all digits but amount to nothing.
    if (amount == 0) {
        showMessage("输入值为零，请重新输入");
        return;
    }
    // Set only around the call, so it stops a confirm that arrives while pay is still running;
    // once pay returns, the user can confirm again.
    handingOver = true;
    pay(amount, cardNumber, password);
    handingOver = false;
}

// Passing false leaves the keyboard setting as it is, which is how BackKeepingKeyboard differs
// from Back.
void ChargeDialog::back(bool reset) {
    if (reset) resetKeyboard();
    closeLists();
    backToHub();
}

void ChargeDialog::leave(Exit exit) {
    switch (exit) {
    case Exit::HubScene:
        // This path does not go through back(), so it has to close the lists itself before the
        // scene is replaced.
        closeLists();
        engine::Director::getInstance()->replaceScene(ChargeFirst::scene2());
        break;
    case Exit::Back:
        back();
        break;
    case Exit::BackKeepingKeyboard:
        back(false);
        break;
    }
}

void ChargeDialog::cancel(engine::Ref*) { leave(form.cancel); }

// The back key and the cancel button each have their own exit in the form, so the two may lead to
// different places.
void ChargeDialog::keyBackClicked() { leave(form.backKey); }
