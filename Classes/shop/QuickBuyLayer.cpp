#include "shop/QuickBuyLayer.h"

#include <new>

QuickBuyLayer* QuickBuyLayer::create(int buyDot, int buyType, bool embedded) {
    auto* layer = new (std::nothrow) QuickBuyLayer();
    if (layer && layer->init(buyDot, buyType, embedded)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool QuickBuyLayer::init(int buyDot, int buyType, bool embedded) {
    if (!Layer::init()) return false;
    buyDot_ = buyDot;
    buyType_ = buyType;
    embedded_ = embedded;
    return true;
}

void QuickBuyLayer::setContent(const std::string& text) { content_ = text; }

void QuickBuyLayer::setDelegate(Continuation continuation) { continuation_ = std::move(continuation); }
