#include "account/AccountLinks.h"

AccountLinks& AccountLinks::get() {
    static AccountLinks links;
    return links;
}
