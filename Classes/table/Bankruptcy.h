#pragma once

#include "engine/Layer.h"

#include <string>

class GameRunning;

// The relief notice over the hand result: the relief text and an offer of a coin pack priced by
// the room; sure and buy open the quick-buy popup, every button closes the notice.
class Bankruptcy : public engine::Layer {
public:
    static constexpr int kPopupHeight = 28;
    struct Offer {
        int price;
        int coins;
        int pack;  // the quick-buy pack
    };
    // The offer of a room id.
    static Offer offerFor(int room);

    static Bankruptcy* create(GameRunning* table, const std::string& text);

private:
    Bankruptcy() = default;
    bool init(GameRunning* table, const std::string& text);
    void menuCallBack(engine::Ref* item);

    GameRunning* table_ = nullptr;
    int pack_ = 0;
};
