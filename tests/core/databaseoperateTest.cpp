/*
 * Exercises the message store in databaseoperate against a real SQLite file: opening, inserting,
 * reading, pruning and deleting. The fixture opens the database before a test body and closes it
 * before the base fixture cleans up, while its helpers fix the table and column names so that
 * tests deal in plain values. Rows belong to a correspondent, given by useid, and carry a flag
 * that is 1 for messages the player sent. Reads can delete old rows, so the pruning test counts
 * rows after reading.
 */
#include "support/CoreFixture.h"

#include "core/databaseoperate.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kTable = "messagetable";

class MessageDatabaseTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        ASSERT_TRUE(databaseoperate::openDatabase());
    }
    void TearDown() override {
        databaseoperate::closeDatabase();
        CoreFixture::TearDown();
    }

    static void insert(int useid, int mine, const std::string& content, const std::string& date) {
        databaseoperate::insertDataToTable(kTable, "useid", "myinfo", "content", "date", useid, mine, content, date);
    }
    // Reads one correspondent's rows, sent and received, oldest first. The flags come back as
    // text, "0" or "1", and are copied out when the caller passes a vector.
    static std::vector<std::string> friendRead(int useid, std::vector<std::string>* mine = nullptr) {
        std::vector<std::string> flags, contents;
        databaseoperate::getDatabaseRecordLin(kTable, "useid", "myinfo", "content", useid, flags, contents);
        if (mine) *mine = flags;
        return contents;
    }
    // Unlike friendRead, leaves out rows whose flag is 1 and offers dates in place of flags.
    static std::vector<std::string> systemRead(int useid, std::vector<std::string>* dates = nullptr) {
        std::vector<std::string> when, contents;
        databaseoperate::getDatabaseRecordSystemLin(kTable, "useid", "myinfo", "content", useid, "date", when,
                                                    contents);
        if (dates) *dates = when;
        return contents;
    }
};

TEST_F(MessageDatabaseTest, FirstOpenCopiesThePackagedDatabaseOnce) {
    const std::string path = writable() + databaseoperate::kFileName;
    ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(path));
    EXPECT_EQ(databaseoperate::isDatabaseExit(kTable), 1);  // the packaged copy holds the table
    EXPECT_FALSE(databaseoperate::openDatabase());          // already open

    insert(7, 0, "kept", "12-01");
    databaseoperate::closeDatabase();
    // Had reopening copied the packaged file again, the row just inserted would be gone and the
    // count would be 0.
    ASSERT_TRUE(databaseoperate::openDatabase());  // an existing file is opened, not replaced
    EXPECT_EQ(databaseoperate::getrecordnum(kTable, 7), 1);
}

TEST_F(MessageDatabaseTest, MissingTableIsCreatedByTheFirstInsertion) {
    sqlite3* db = nullptr;
    // A second connection to the same file drops the table while the one under test stays open, so
    // the change comes from outside databaseoperate.
    ASSERT_EQ(sqlite3_open((writable() + databaseoperate::kFileName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE messagetable", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(databaseoperate::isDatabaseExit(kTable), 0);

    insert(5, 1, "hello", "0");
    EXPECT_EQ(databaseoperate::isDatabaseExit(kTable), 1);
    EXPECT_EQ(friendRead(5), std::vector<std::string>{"hello"});
}

TEST_F(MessageDatabaseTest, TextWithQuotesAndSqlSurvives) {
    const std::vector<std::string> texts = {
        "it's \"quoted\"",
        "'); DROP TABLE messagetable; --",
        "x' OR '1'='1",
        "跑得快 %s %d \\ ;",
    };
    for (const std::string& text : texts) insert(42, 0, text, text);
    std::vector<std::string> dates;
    EXPECT_EQ(systemRead(42, &dates), texts);
    EXPECT_EQ(dates, texts);
    EXPECT_EQ(databaseoperate::isDatabaseExit(kTable), 1);
    // The name must be compared as a plain value; taken as SQL, the OR clause would match and
    // report a table.
    EXPECT_EQ(databaseoperate::isDatabaseExit("messagetable' OR '1'='1"), 0);
}

TEST_F(MessageDatabaseTest, ReadsAreOrderedOldestFirstPerCorrespondent) {
    insert(1, 0, "a1", "d1");
    insert(2, 1, "b1", "0");
    insert(1, 1, "a2", "0");
    insert(1, 0, "a3", "d3");
    std::vector<std::string> mine;
    EXPECT_EQ(friendRead(1, &mine), (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(mine, (std::vector<std::string>{"0", "1", "0"}));
    // The system read skips the rows the player sent.
    std::vector<std::string> dates;
    EXPECT_EQ(systemRead(1, &dates), (std::vector<std::string>{"a1", "a3"}));
    EXPECT_EQ(dates, (std::vector<std::string>{"d1", "d3"}));
    EXPECT_EQ(friendRead(3), std::vector<std::string>{});
}

TEST_F(MessageDatabaseTest, ReadsPruneTheOldestRows) {
    struct Case {
        const char* name;
        int rows;
        bool systemRead;
        int kept;
    };
    // A read trims when the correspondent has more than 100 rows, but the two reads trim to
    // different sizes. With 101 rows, m0 to m100, the system read keeps 100 starting at m1, and
    // the friend read keeps 10 starting at m91.
    const Case cases[] = {
        {"system read of 100 rows", 100, true, 100},
        {"system read of 101 rows", 101, true, 100},
        {"friend read of 100 rows", 100, false, 100},
        {"friend read of 101 rows", 101, false, 10},
    };
    int useid = 1000;
    for (const Case& c : cases) {
        ++useid;
        for (int i = 0; i < c.rows; ++i) insert(useid, 0, "m" + std::to_string(i), "d");
        // A neighbour with a single row shows that trimming stays within one useid; the offset 500
        // keeps these ids apart from the tested 1001 to 1004.
        insert(useid + 500, 0, "other correspondent", "d");
        const std::vector<std::string> read = c.systemRead ? systemRead(useid) : friendRead(useid);
        EXPECT_EQ(databaseoperate::getrecordnum(kTable, useid), c.kept) << c.name;
        ASSERT_EQ(read.size(), static_cast<std::size_t>(c.kept)) << c.name;
        EXPECT_EQ(read.front(), "m" + std::to_string(c.rows - c.kept)) << c.name;
        EXPECT_EQ(read.back(), "m" + std::to_string(c.rows - 1)) << c.name;
        EXPECT_EQ(databaseoperate::getrecordnum(kTable, useid + 500), 1) << c.name;
    }
}

TEST_F(MessageDatabaseTest, DeletesOldestOrAllRows) {
    for (int i = 0; i < 5; ++i) insert(9, 0, "r" + std::to_string(i), "d");
    insert(8, 0, "other", "d");
    // Removes the two oldest rows of useid 9, r0 and r1; deleteTheRecordlin below empties the
    // table for both correspondents.
    databaseoperate::deleteTheRecord(kTable, 9, 2);
    EXPECT_EQ(friendRead(9), (std::vector<std::string>{"r2", "r3", "r4"}));
    databaseoperate::deleteTheRecordlin(kTable);
    EXPECT_EQ(databaseoperate::getrecordnum(kTable, 9), 0);
    EXPECT_EQ(databaseoperate::getrecordnum(kTable, 8), 0);
    // Order keeps growing after the table was emptied.
    insert(9, 0, "new1", "d");
    insert(9, 0, "new2", "d");
    EXPECT_EQ(friendRead(9), (std::vector<std::string>{"new1", "new2"}));
}

TEST_F(MessageDatabaseTest, NamesOutsideTheFixedSetAreRefused) {
    // A name outside the set, for the table or for a column, makes the call do nothing: the table
    // survives and useid 1 has no rows.
    databaseoperate::insertDataToTable("messagetable; DROP TABLE messagetable", "useid", "myinfo", "content",
                                       "date", 1, 0, "x", "y");
    databaseoperate::insertDataToTable(kTable, "useid", "myinfo", "content\" TEXT); --", "date", 1, 0, "x", "y");
    databaseoperate::deleteTheRecordlin("sqlite_master");
    EXPECT_EQ(databaseoperate::isDatabaseExit(kTable), 1);
    EXPECT_EQ(databaseoperate::getrecordnum(kTable, 1), 0);
}

}  // namespace
