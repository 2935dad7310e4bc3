/*
 * Holds the one link table, created empty on first use.
 */
#include "shop/ShopLinks.h"

ShopLinks& ShopLinks::get() {
    static ShopLinks links;
    return links;
}
