#pragma once

#include "engine/Layer.h"

#include <functional>
#include <string>

// The quick-buy popup: one coin pack offered for ingots.
class QuickBuyLayer : public engine::Layer {
public:
    // What the popup runs to continue after a purchase (the room entry it was opened for).
    using Continuation = std::function<void()>;

    // Pack 0-3, kind of purchase (0 quick room entry, 1 coins at the table, 2 card counter),
    // embedded in the covered layer or not. Null when initialisation fails.
    static QuickBuyLayer* create(int buyDot, int buyType, bool embedded);

    // The lead text shown above the offer (GBK).
    void setContent(const std::string& text);
    void setDelegate(Continuation continuation);

    int buyDot() const { return buyDot_; }
    int buyType() const { return buyType_; }
    const std::string& content() const { return content_; }
    const Continuation& continuation() const { return continuation_; }

private:
    QuickBuyLayer() = default;
    bool init(int buyDot, int buyType, bool embedded);

    int buyDot_ = 0;
    int buyType_ = 0;
    bool embedded_ = false;
    std::string content_;
    Continuation continuation_;
};
