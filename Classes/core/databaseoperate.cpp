/*
 * Keeps message records per user id in a local SQLite file and reads them back in insertion order.
 * openDatabase has to succeed first, because the other methods prepare their SQL on the shared
 * handle pDB. Table and column names are checked against fixed lists before they are joined into
 * SQL text, while values are bound as parameters. Each statement leaves its outcome in the shared
 * result and errMsg, so the next statement overwrites them. The two reading methods also delete a
 * user's oldest records once there are more than 100.
 */
#include "core/databaseoperate.h"

#include "core/Util.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <sqlite3.h>

#include <array>
#include <string_view>

sqlite3* databaseoperate::pDB = nullptr;
int databaseoperate::result = SQLITE_OK;
std::string databaseoperate::errMsg;

namespace {

// SQL cannot bind a table or column name as a parameter, so names are joined into the statement
// text and must come from these lists. A new table or column has to be added here, or calls that
// use it are refused.
constexpr std::array<std::string_view, 1> kTables = {"messagetable"};
constexpr std::array<std::string_view, 4> kColumns = {"useid", "myinfo", "content", "date"};

template <std::size_t N>
bool oneOf(const std::array<std::string_view, N>& names, const std::string& name) {
    for (const std::string_view known : names) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

// True when the table and every column are among the fixed names; logs a refusal otherwise.
bool knownNames(const std::string& table, std::initializer_list<const std::string*> columns) {
    // An empty column list checks the table alone, as the counting and deleting methods do.
    bool known = oneOf(kTables, table);
    for (const std::string* column : columns) {
        known = known && oneOf(kColumns, *column);
    }
    if (!known) {
        engine::log("databaseoperate: refused a statement on an unknown table or column");
    }
    return known;
}

// Does not escape quotes inside the name, so callers pass names through knownNames first.
std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// One prepared statement, finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : db_(db) {
        if (db_ != nullptr) {
            // When the SQL does not compile, SQLite leaves statement_ null; ok() then turns false,
            // and bind, step and run do nothing more.
            databaseoperate::result = sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement_, nullptr);
            remember();
        } else {
            databaseoperate::result = SQLITE_MISUSE;
            databaseoperate::errMsg = "database not open";
        }
    }
    // Finalizing a null statement is a harmless no-op, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return statement_ != nullptr; }

    // Parameters count from 1, matching ?1 in the SQL, while the columns read by integer and text
    // count from 0. Returning the statement lets binds be chained.
    Statement& bind(int index, int value) {
        if (ok()) sqlite3_bind_int(statement_, index, value);
        return *this;
    }
    Statement& bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go away before
        // the statement runs.
        if (ok()) sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }

    // Steps once: true while a row is available.
    bool step() {
        if (!ok()) {
            return false;
        }
        databaseoperate::result = sqlite3_step(statement_);
        if (databaseoperate::result == SQLITE_ROW) {
            return true;
        }
        // The normal end of a statement is stored as SQLITE_OK, so run and later readers of result
        // need to test for one success code only.
        if (databaseoperate::result == SQLITE_DONE) {
            databaseoperate::result = SQLITE_OK;
            databaseoperate::errMsg.clear();
        } else {
            remember();
        }
        return false;
    }
    // Runs a statement that returns no rows; true on success.
    bool run() {
        while (step()) {
        }
        // The ok() test covers a statement that was never prepared, for which step returns false
        // without touching result.
        return ok() && databaseoperate::result == SQLITE_OK;
    }

    int integer(int column) const { return sqlite3_column_int(statement_, column); }
    std::string text(int column) const {
        // The text is fetched before its byte count, because the fetch may convert the value and
        // so change its length. SQL NULL comes back as a null pointer and gives an empty string.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes == nullptr ? std::string() : std::string(bytes, sqlite3_column_bytes(statement_, column));
    }

private:
    void remember() {
        // The text behind sqlite3_errmsg can change with the next SQLite call on this handle, so
        // it is copied at once.
        databaseoperate::errMsg = databaseoperate::result == SQLITE_OK ? "" : sqlite3_errmsg(db_);
    }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

void logFailure(const char* gbkLead, int code, const std::string& message) {
    // Only the fixed parts are converted; SQLite's message is already UTF-8.
    engine::logText(Util::a2u(gbkLead) + std::to_string(code) + Util::a2u(" ，错误原因:") + message);
}

}  // namespace

bool databaseoperate::openDatabase() {
    // A second call while the database is open returns false and keeps the existing handle.
    if (pDB != nullptr) {
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + kFileName;
    engine::log("PATH=%s", path.c_str());
    // On the first run the packaged database is copied to the writable directory; later runs keep
    // the copy with its records. Without a packaged file an empty one is written, which SQLite
    // opens as a database with no tables.
    if (!files->isFileExist(path)) {
        const auto packaged = files->getFileData(kFileName);
        const std::string_view bytes =
            packaged ? std::string_view(reinterpret_cast<const char*>(packaged->data()), packaged->size())
                     : std::string_view();
        if (!files->writeFile(path, bytes)) {
            engine::log("sql open failed!%d", 222);
            return false;
        }
    }
    sqlite3* db = nullptr;
    result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. Its message must be read before
        // the close, and pDB stays null.
        errMsg = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        engine::log("sql open failed!%d", 123);
        return false;
    }
    pDB = db;
    return true;
}

void databaseoperate::closeDatabase() {
    // Closing a null handle does nothing, and resetting pDB lets openDatabase run again.
    sqlite3_close(pDB);
    pDB = nullptr;
}

// Returns 1 when the table exists, and 0 when it is absent or the query fails.
int databaseoperate::isDatabaseExit(const std::string& table) {
    Statement count(pDB, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1");
    count.bind(1, table);
    return count.step() && count.integer(0) != 0 ? 1 : 0;
}

void databaseoperate::insertDataToTable(const std::string& table, const std::string& column1,
                                        const std::string& column2, const std::string& column3,
                                        const std::string& column4, int number1, int number2,
                                        const std::string& text3, const std::string& text4) {
    if (!knownNames(table, {&column1, &column2, &column3, &column4})) {
        return;
    }
    // The table is created on the first insert. With no open database the check gives 0, the
    // create fails too, and its error is logged before returning. The timer key grows with each
    // insert, so sorting by it gives the order of arrival.
    if (isDatabaseExit(table) == 0) {
        Statement create(pDB, "CREATE TABLE " + quoted(table) + " (timer INTEGER PRIMARY KEY AUTOINCREMENT, " +
                                  quoted(column1) + " INTEGER, " + quoted(column2) + " INTEGER, " +
                                  quoted(column3) + " TEXT, " + quoted(column4) + " TEXT)");
        if (!create.run()) {
            logFailure("创建表失败，错误码:", result, errMsg);
            return;
        }
    }
    Statement insert(pDB, "INSERT INTO " + quoted(table) + " (" + quoted(column1) + ", " + quoted(column2) + ", " +
                              quoted(column3) + ", " + quoted(column4) + ") VALUES (?1, ?2, ?3, ?4)");
    insert.bind(1, number1).bind(2, number2).bind(3, text3).bind(4, text4);
    if (!insert.run()) {
        logFailure("插入记录失败，错误码:", result, errMsg);
    }
}

// A refused table or a failed query also gives 0, the same as a user without records.
int databaseoperate::getrecordnum(const std::string& table, int useid) {
    if (!knownNames(table, {})) {
        return 0;
    }
    Statement count(pDB, "SELECT count(*) FROM " + quoted(table) + " WHERE useid = ?1");
    count.bind(1, useid);
    return count.step() ? count.integer(0) : 0;
}

void databaseoperate::deleteTheRecord(const std::string& table, int useid, int n) {
    // SQLite reads a negative LIMIT as no limit, so without the n <= 0 test a negative n would
    // delete all of the user's records.
    if (!knownNames(table, {}) || n <= 0) {
        return;
    }
    // The inner query picks the user's n lowest timer values, the oldest records; with timers 4, 7
    // and 9 and n = 2, records 4 and 7 go.
    Statement remove(pDB, "DELETE FROM " + quoted(table) + " WHERE timer IN (SELECT timer FROM " + quoted(table) +
                              " WHERE useid = ?1 ORDER BY timer LIMIT ?2)");
    remove.bind(1, useid).bind(2, n).run();
}

void databaseoperate::deleteTheRecordlin(const std::string& table) {
    if (!knownNames(table, {})) {
        return;
    }
    // Removes the records of all users but keeps the table.
    Statement(pDB, "DELETE FROM " + quoted(table)).run();
}

void databaseoperate::getDatabaseRecordSystemLin(const std::string& table, const std::string& keyColumn,
                                                 const std::string& mineColumn, const std::string& contentColumn,
                                                 int useid, const std::string& dateColumn,
                                                 std::vector<std::string>& dates, std::vector<std::string>& contents) {
    if (!knownNames(table, {&keyColumn, &mineColumn, &contentColumn, &dateColumn})) {
        return;
    }
    const int count = getrecordnum(table, useid);
    engine::log("count=%d", count);
    // Trims to the newest 100 before reading: with 130 records the oldest 30 are deleted.
    if (count > 100) {
        deleteTheRecord(table, useid, count - 100);
    }
    Statement rows(pDB, "SELECT " + quoted(keyColumn) + ", " + quoted(mineColumn) + ", " + quoted(contentColumn) +
                            ", " + quoted(dateColumn) + " FROM " + quoted(table) + " WHERE " + quoted(keyColumn) +
                            " = ?1 ORDER BY timer");
    if (!rows.ok()) {
        engine::log("sqlite3_prepare_v2 fill");
        return;
    }
    rows.bind(1, useid);
    while (rows.step()) {
        engine::log("%d %s", rows.integer(1), rows.text(2).c_str());
        // Only records whose mine column is 0 are returned, yet the others count toward the 100
        // kept, so fewer than 100 may come back.
        if (rows.integer(1) != 0) {
            continue;
        }
        // Both lists grow together, so equal positions belong to one record if they had equal
        // sizes on entry; earlier entries are not cleared.
        dates.push_back(rows.text(3));
        contents.push_back(rows.text(2));
    }
}

void databaseoperate::getDatabaseRecordLin(const std::string& table, const std::string& keyColumn,
                                           const std::string& mineColumn, const std::string& contentColumn,
                                           int useid, std::vector<std::string>& mine,
                                           std::vector<std::string>& contents) {
    if (!knownNames(table, {&keyColumn, &mineColumn, &contentColumn})) {
        return;
    }
    const int count = getrecordnum(table, useid);
    // Once past 100, only the newest 10 stay: with 101 records the oldest 91 are deleted.
    if (count > 100) {
        deleteTheRecord(table, useid, count - 10);
    }
    Statement rows(pDB, "SELECT " + quoted(keyColumn) + ", " + quoted(mineColumn) + ", " + quoted(contentColumn) +
                            " FROM " + quoted(table) + " WHERE " + quoted(keyColumn) + " = ?1 ORDER BY timer");
    if (!rows.ok()) {
        engine::log("sqlite3_prepare_v2 fill");
        return;
    }
    rows.bind(1, useid);
    while (rows.step()) {
        // Unlike getDatabaseRecordSystemLin, this returns each record whatever its mine value,
        // handing that value over as text beside the content.
        mine.push_back(rows.text(1));
        contents.push_back(rows.text(2));
    }
}
