/*
 * Holds the one shared set of links, built on first use.
 */
#include "net/SessionLinks.h"

SessionLinks& SessionLinks::get() {
    static SessionLinks links;
    return links;
}
