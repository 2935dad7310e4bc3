#include "fruit/FruitMachine.h"

#include <new>

FruitMachine* FruitMachine::create() {
    auto* layer = new (std::nothrow) FruitMachine();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
