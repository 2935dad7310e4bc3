#pragma once

#include "engine/Layer.h"
#include "widgets/ALertCustomNewDelegate.h"

#include <functional>
#include <string>

// The quick-buy popup: one coin pack (or the card counter) offered when the player lacks it,
// bought with ingots, or by SMS, or through the recharge hub. Main thread only.
class QuickBuyLayer : public engine::Layer, public ALertCustomNewDelegate {
public:
    // What the popup would run after a purchase (the room entry it was opened for); it keeps its
    // captures until the popup leaves the stage.
    using Continuation = std::function<void()>;

    static constexpr int kOfferTag = 2;
    static constexpr int kNoChannelTag = 3;
    static constexpr int kPopupHeight = 22;

    // Pack 0-4 (0 and 1 the 6 pack, 2 the 10 pack, 3 and 4 the 50 pack); kind 0 coins short at a
    // room, 1 coins at the table, 2 the card counter, 3 a coin pack offer; embedded: the recharge
    // hub opens embedded in the caller's layer. Null when no popup is needed: an SMS payment was
    // started (or, for the card counter's 10 pack, nothing is offered).
    static QuickBuyLayer* create(int buyDot, int buyType, bool embedded);

    // Builds the offer from the lead text (GBK, may be empty) and the pack's offer text, unless
    // the no-channel alert is shown.
    void setContent(const std::string& text);
    void setDelegate(Continuation continuation);

    // The pack as asked for, and as offered (0 and 3 give way to 1 and 4).
    int buyDot() const { return requestedPack; }
    int pack() const { return offeredPack; }
    int buyType() const { return kind; }
    const std::string& content() const { return leadText; }
    const std::string& offerText() const { return offer; }
    const Continuation& continuation() const { return continuation_; }
    bool showsNoChannelAlert() const { return noChannel; }

    // The ingot price of a pack (2, 6, 10, 20, 50).
    static int ingotPrice(int pack);

    void onExit() override;
    void touchInSureButton(int tag) override;
    void touchInCanleButton(int tag) override;
    void closeMyself() override;

private:
    QuickBuyLayer() = default;
    bool init(int buyDot, int buyType, bool embedded);
    // The SMS payment tried at creation; true when it could not start and the no-channel alert shows.
    bool tryCarrierPayment();
    void acceptOffer();
    void openRechargeHub(bool entryTypeForGoods);
    void close();

    int requestedPack = 0;
    int offeredPack = 1;
    int kind = 0;
    bool embedded = false;
    Continuation continuation_;
    std::string leadText;
    std::string offer;
    std::string title;
    bool noChannel = false;
};
