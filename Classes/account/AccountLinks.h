#pragma once

#include <functional>

class S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO;

// What the account screens ask of the lobby pages. The lobby installs the entries when it
// starts; an entry that is not installed does nothing. Main thread only.
struct AccountLinks {
    // Builds the profile page with this own-profile record, its back button leading where the
    // profile page that opened the account page led, and replaces the running scene with it.
    std::function<void(const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO&)> openProfilePage;
    // Replaces the running scene with the task screen.
    std::function<void()> openTaskScreen;

    static AccountLinks& get();
};
