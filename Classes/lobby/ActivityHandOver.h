#pragma once

#include <string>

// What the activity query describes; callers start from an empty record.
struct _ACTIVITYS_INFO {
    std::string user_id;
    std::string continue_play_days;
    int unused1 = 0;
    int unused2 = 0;
    int unused3 = 0;
    std::string vip_level;
    std::string unused_text;
    std::string charge_num;
};

// Hands the host app's activity and exchange pages over, and asks for the fresh balances when
// one of them closed. Main thread. The callers keep their own busy flags.
namespace ActivityHandOver {

// The query text of the login record (fills the record's texts). The brace after api= stays
// open, as the host app expects.
std::string queryText(_ACTIVITYS_INFO& info);
// Marks the activity seen, then a screenshot and the host's activity page with (query, 1, 0).
void openActivityPage();
// The host's exchange page with (query, 2, 1); no screenshot.
void openExchangePage();
// An activity or exchange page closed: sends 830 with the own user id.
void pageClosed();

}  // namespace ActivityHandOver
