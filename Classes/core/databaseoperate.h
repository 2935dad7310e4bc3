#pragma once

#include <string>
#include <vector>

struct sqlite3;

// The local message database "LandlordsNew.db" in the writable directory, over one SQLite
// connection that stays open for the run; main thread only. Table and column names must come
// from the fixed set the game uses (table "messagetable"; columns "useid", "myinfo", "content",
// "date"): any other name is refused and nothing runs. Every value is a bound parameter.
// Rows are read and pruned in the order of the "timer" column, which grows with every insertion.
class databaseoperate {
public:
    static constexpr const char* kFileName = "LandlordsNew.db";

    // Opens the database, first copying the packaged one into place when there is none;
    // false when it is already open or cannot be opened.
    static bool openDatabase();
    // Closes the connection (a later openDatabase opens it again).
    static void closeDatabase();

    // 1 when a table of that name exists, else 0.
    static int isDatabaseExit(const std::string& table);

    // Inserts one row: the integers into column1 and column2, the texts into column3 and
    // column4. A missing table is created first. Failures are logged.
    static void insertDataToTable(const std::string& table, const std::string& column1,
                                  const std::string& column2, const std::string& column3,
                                  const std::string& column4, int number1, int number2,
                                  const std::string& text3, const std::string& text4);

    // Rows of one correspondent.
    static int getrecordnum(const std::string& table, int useid);
    // Deletes the n oldest rows of one correspondent.
    static void deleteTheRecord(const std::string& table, int useid, int n);
    // Deletes every row of the table.
    static void deleteTheRecordlin(const std::string& table);

    // The system-news read: keeps the newest 100 rows of the correspondent, then appends, oldest
    // first, `dateColumn` to `dates` and `contentColumn` to `contents` of every row whose
    // `mineColumn` is 0.
    static void getDatabaseRecordSystemLin(const std::string& table, const std::string& keyColumn,
                                           const std::string& mineColumn, const std::string& contentColumn,
                                           int useid, const std::string& dateColumn,
                                           std::vector<std::string>& dates, std::vector<std::string>& contents);
    // The friend-messages read: more than 100 rows are pruned to the newest 10, then every row,
    // oldest first, appends `mineColumn` (as text) to `mine` and `contentColumn` to `contents`.
    static void getDatabaseRecordLin(const std::string& table, const std::string& keyColumn,
                                     const std::string& mineColumn, const std::string& contentColumn, int useid,
                                     std::vector<std::string>& mine, std::vector<std::string>& contents);

    // The outcome of the last statement.
    static int result;
    static std::string errMsg;

private:
    static sqlite3* pDB;
};
