/*
 * Writes one conversation row per call through databaseoperate; received and sent rows share the
 * columns and differ in the myinfo flag and in what the date holds.
 */
#include "social/MessageTable.h"

#include "core/databaseoperate.h"

std::string MessageTable::dayPart(std::string_view date) {
    return std::string(date.substr(0, date.find(' ')));
}

void MessageTable::storeReceived(int peer, const std::string& content, std::string_view date) {
    databaseoperate::insertDataToTable(kTable, "useid", "myinfo", "content", "date", peer, 0, content, dayPart(date));
}

void MessageTable::storeSent(int peer, const std::string& content) {
    databaseoperate::insertDataToTable(kTable, "useid", "myinfo", "content", "date", peer, 1, content, "0");
}
