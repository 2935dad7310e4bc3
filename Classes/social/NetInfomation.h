#pragma once

#include "engine/Layer.h"
#include "model/FixedRecords.h"

// The player profile page.
class NetInfomation : public engine::Layer {
public:
    // Null when initialisation fails.
    static NetInfomation* create();
    // Keeps the own-profile record the page shows; the flag is not used.
    void setMyinfo(const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& record, bool);

    S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO cachedProfile;
    // 1: back returns to the lobby; 0: back opens the task screen.
    int backTarget = 1;
};
