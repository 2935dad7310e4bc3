#pragma once

#include "engine/Menu.h"

// The height of the popup open over the table. A popup sets it while it is built, before its
// menus register; its menus and shields then take touches at -nPriority - 128, so the popup built
// last sits on top. Nobody resets it.
inline int nPriority = 17;

// A menu that takes touches at -nPriority - 128 (the height when it is made) and swallows them.
class LayerHeightPriority : public engine::Menu {
public:
    static LayerHeightPriority* create();
    // A menu at the origin with one invisible item covering the whole screen: every touch that no
    // menu of the popup takes is swallowed by it. Null when "transparent.png" cannot be loaded.
    static LayerHeightPriority* ShieldButton();
    bool init() override;

private:
    LayerHeightPriority() = default;
};
