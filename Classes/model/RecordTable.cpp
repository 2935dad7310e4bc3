/*
 * Builds one table row per record class, so that callers can look up a record's numbers and size
 * and create it without knowing its type.
 */
#include "model/RecordTable.h"

#include "model/FixedRecords.h"

#include <array>

namespace {

template <typename Record>
std::unique_ptr<QZObjectBase> make() {
    return std::make_unique<Record>();
}

template <typename Record>
RecordInfo row(const char* name) {
    // A temporary record supplies the numbers its constructor sets, so the table repeats none of
    // them.
    const Record record;
    return {name, record.m_head.mainCmd, record.m_head.subCmd, record.bodySize(), &make<Record>};
}

}  // namespace

std::span<const RecordInfo> RecordTable::all() {
#define QZ_ROW(name, ...) row<name>(#name),
    // Built once, on the first call; static storage keeps the returned span valid afterwards.
    static const std::array table = {
        row<S_LOGIN_SERVER_LOGININ>("S_LOGIN_SERVER_LOGININ"),
        row<S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO>("S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO"),
        row<S_DDZ_HOME_SERVER_VIEW_FRIEND_INFO>("S_DDZ_HOME_SERVER_VIEW_FRIEND_INFO"),
        row<S_PLAYER_BASE>("S_PLAYER_BASE"),
        row<S_TABLE_BASE>("S_TABLE_BASE"),
        QZ_BYTE_RECORDS(QZ_ROW)
        QZ_DERIVED_RECORDS(QZ_ROW)
    };
#undef QZ_ROW
    return table;
}
