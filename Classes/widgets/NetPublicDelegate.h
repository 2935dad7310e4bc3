#pragma once

// The page that owns a page header: told of back presses and tab choices.
class NetPublicDelegate {
public:
    virtual ~NetPublicDelegate() = default;
    virtual void onBackMenu() = 0;
    virtual void choseHeadMenu(int index) = 0;
    virtual void choseSubHeadMenu(int index) = 0;
};
