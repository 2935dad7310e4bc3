/*
 * Logs an index that checkedIndex refused, with its value and the list's size.
 */
#include "core/ServerNumbers.h"

#include "core/MyLog.h"

#include <string>

void ServerNumbers::logRefusedIndex(const char* what, long long value, int size) {
    const std::string text = "index " + std::to_string(value) + " refused, entries:";
    MyLog(what, text.c_str(), size);
}
