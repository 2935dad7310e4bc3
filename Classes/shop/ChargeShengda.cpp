/*
 * Adds a card-type choice to the common card dialog and sends the payment to the Java host. init
 * puts a display-only field over the type box; a touch on that box or the down button opens a
 * list, and picking an entry stores its number in cardType, closes the list and shows the name.
 * Until then cardType is 0 and missingInput answers with a message instead of null.
 */
#include "shop/ChargeShengda.h"

#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "engine/Scene.h"
#include "engine/WidgetLayer.h"
#include "platform/JavaHost.h"
#include "shop/ShoppingFeelogic.h"
#include "widgets/CursorTextField.h"

#include <iterator>
#include <new>

namespace {

constexpr const char* kTypeList = "TypePop.Json";
// A name's place in this array plus one is the card type sent to the host, so reordering the names
// changes which number each one stands for.
constexpr const char* kTypeNames[] = {"qq充值卡", "骏网充值卡", "征途充值卡", "盛大充值卡",
                                      "久游充值卡", "网易充值卡", "完美充值卡", "搜狐充值卡"};
constexpr int kTypeCount = static_cast<int>(std::size(kTypeNames));

}  // namespace

ChargeShengda::ChargeShengda() : ChargeDialog(Form{}) {
    form.layout = "ChargeShengda.Json";
    form.card = {"cocuntbox", "请输入账号", 20, 1};
    form.password = {"passwordbox", "请输入密码", 20, 1};
    form.amount = {"erdubox", "50", 20, 2};
    form.amountListAt = engine::Vec2(40, -70);
}

ChargeShengda* ChargeShengda::create() {
    auto* dialog = new (std::nothrow) ChargeShengda();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

engine::Scene* ChargeShengda::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (ChargeShengda* dialog = create()) scene->addChild(dialog);
    return scene;
}

bool ChargeShengda::init() {
    // The base init comes first: the widget lookup and inputPanel below depend on it.
    if (!ChargeDialog::init()) return false;
    engine::Widget* box = widget("typebox");
    if (box == nullptr) return false;
    typeField = CursorTextField::textFieldWithPlaceHolder(Util::a2u("请输入账号类型"), "", "Airal", 24, 20);
    if (typeField == nullptr) return false;
    // It shows the chosen type and is never typed into.
    typeField->setabletouch();
    typeField->setRect(box->getContentSize());
    typeField->setPosition(box->getPosition());
    inputPanel->addChild(typeField);
    // The type box is required, but a layout without this button still initialises, as a touch on
    // the box opens the list too.
    if (engine::Widget* down = widget("downbut")) down->addReleaseEvent(this, &ChargeShengda::toggleTypeList);
    return true;
}

void ChargeShengda::FeeNativeEntry(const std::string& cardNumber, const std::string& password, int amount,
                                   int cardType, int userId, const std::string& goodsCode) {
    // Three strings come first, then three ints. A swap among the ints would still match the
    // signature, so their order here must be kept by hand.
    platform::JavaHost::current()->callVoid("FeeTypeGamecard",
                                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;III)V",
                                            {cardNumber, password, goodsCode, amount, cardType, userId});
}

void ChargeShengda::pay(int amount, const std::string& cardNumber, const std::string& password) {
    FeeNativeEntry(cardNumber, password, amount, cardType, NetDataManagement::shareDateMange()->selfUserId,
                   ShoppingFeelogic::GetFeeObject()->goods_id);
}

// A card of no type cannot be charged.
const char* ChargeShengda::missingInput() const { return cardType == 0 ? "请输入完整数据" : nullptr; }

bool ChargeShengda::ownTouch(const engine::Touch* touch) {
    if (!touchInside(touch, widget("typebox")) || listOpen()) return false;
    toggleTypeList(nullptr);
    return true;
}

void ChargeShengda::toggleTypeList(engine::Ref*) {
    if (typeList) {
        closeOtherList();
        return;
    }
    typeList = openList(kTypeList, engine::Vec2(-70, -35));
    if (typeList == nullptr) return;
    for (int i = 0; i < kTypeCount; ++i) {
        engine::Widget* button = engine::Widget::seekWidgetByName(typeList, "typebut" + std::to_string(i + 1));
        if (button == nullptr) continue;
        // The tag carries the card type to pickType: typebut1 gets 1 and typebut8 gets 8.
        button->setTag(i + 1);
        button->addReleaseEvent(this, &ChargeShengda::pickType);
    }
}

void ChargeShengda::pickType(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Widget*>(sender);
    if (typeList == nullptr || button == nullptr || button->getTag() < 1 || button->getTag() > kTypeCount) return;
    // The tag is read before the list that holds the button is removed. Tag 4 shows kTypeNames[3];
    // the range check above keeps that index inside the array.
    cardType = button->getTag();
    closeOtherList();
    typeField->setString(Util::a2u(kTypeNames[cardType - 1]));
    typeField->setColor(engine::Color3B::BLACK);
}

void ChargeShengda::closeOtherList() {
    if (typeList) widgets->removeWidget(typeList);
    typeList = nullptr;
}
