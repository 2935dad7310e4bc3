/*
 * Pins the wire image of the fixed-layout records: a 12-byte header of three little-endian int32
 * values (total length, main command, sub command), then a body of fixed size. operator>> writes a
 * record into a MsgBuffer and fills in the header's length, operator<< reads one back, and Encode
 * and Decode handle the body alone at the buffer's position. The first tests walk the whole record
 * table; the later ones take single records to check bounds, failed reads and member offsets. The
 * login tests share one filled record, because that body also holds strings that stay out of the
 * image.
 */
#include "model/FixedRecords.h"
#include "model/MsgBuffer.h"
#include "model/RecordTable.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

// Copies the bytes instead of casting the pointer, since some offsets, such as 12 + 150, are not
// multiples of four. The result is in host byte order, so the expected numbers hold on a
// little-endian machine. Nothing is bounds-checked: offset + 4 must stay inside the buffer.
std::int32_t readInt32(const MsgBuffer& buffer, int offset) {
    std::int32_t value;
    std::memcpy(&value, buffer.m_data + offset, sizeof value);
    return value;
}

// Only the length is declared here; the caller fills the bytes.
MsgBuffer bufferOf(int length) {
    MsgBuffer buffer;
    buffer.m_len = length;
    return buffer;
}

TEST(RecordTableTest, HoldsEveryRecordWithItsNumbersAndSizes) {
    const auto table = RecordTable::all();
    ASSERT_EQ(table.size(), 205u);

    std::set<std::string> names;
    // Counts records per main command. The expected counts below add up to the 205 rows, so a
    // record moved to another main command shows even when the total stays right.
    std::map<int, int> perMain;
    long totalBytes = 0;
    for (const RecordInfo& row : table) {
        // insert reports false for a name already in the set, so a duplicate row is named in the
        // failure.
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        ++perMain[row.mainCmd];
        totalBytes += row.bodySize;
    }
    // A cheap check over all sizes: growing one body by four bytes moves the sum, even if that
    // record is not among the spots below.
    EXPECT_EQ(totalBytes, 30572);
    EXPECT_EQ(perMain, (std::map<int, int>{{0, 14}, {1, 4}, {2, 60}, {4, 20}, {5, 12}, {6, 29},
                                           {7, 18}, {8, 1}, {11, 34}, {12, 5}, {13, 8}}));

    struct Spot {
        const char* name;
        int mainCmd, subCmd, bodySize;
    };
    const Spot spots[] = {
        {"S_LOGIN_SERVER_LOGININ", 0, 102, 6116},
        {"S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO", 2, 808, 912},
        {"S_DDZ_HOME_SERVER_VIEW_FRIEND_INFO", 2, 1603, 520},
        {"S_HOME_CLIENT_STALK", 2, 0, 104},
        {"S_HOME_SERVER_RQUEST_FRIEND", 2, 805, 4004},
        {"S_ZJH_SERVER_VIEWUSERINFOFORBREAK", 6, 2012, 4652},
        {"S_HOME_CLIENT_LIVE", 2, 1642, 0},
        {"S_HOME_SERVER_IMAGE_UPDATE", 2, 809, 0},
        {"S_ZJH_SERVER_FORCE_EXIT", 6, 2016, 0},
        {"S_ZJH_SERVER_SETTING", 4, 401, 4},
        {"S_PDK_SERVER_USERCARDINFO", 8, 502, 24},
        {"S_LOGIN_DB_LOGININ", 11, 4200, 2072},
        {"S_TABLE_BASE", 12, 4400, 8},
        {"S_TABLE_ROBOT", 12, 4404, 8},
        {"S_PLAYER_BASE", 13, 4800, 12},
        {"S_PLAYER_ROBOT_UP", 13, 4807, 12},
    };
    for (const Spot& spot : spots) {
        const RecordInfo* found = nullptr;
        for (const RecordInfo& row : table) {
            // Turning one side into a std::string compares the text; two plain char pointers would
            // compare addresses.
            if (spot.name == std::string(row.name)) found = &row;
        }
        // Has to stop the test, because found is dereferenced in the next lines.
        ASSERT_NE(found, nullptr) << spot.name;
        EXPECT_EQ(found->mainCmd, spot.mainCmd) << spot.name;
        EXPECT_EQ(found->subCmd, spot.subCmd) << spot.name;
        EXPECT_EQ(found->bodySize, spot.bodySize) << spot.name;
    }
}

TEST(RecordTableTest, EveryRecordEncodesAndDecodesItsHeaderAndBody) {
    for (const RecordInfo& row : RecordTable::all()) {
        SCOPED_TRACE(row.name);
        const auto record = row.create();
        // The commands are set on creation, but the length stays 0 until the record is written.
        EXPECT_EQ(record->m_head.length, 0);
        EXPECT_EQ(record->m_head.mainCmd, row.mainCmd);
        EXPECT_EQ(record->m_head.subCmd, row.subCmd);
        EXPECT_EQ(record->bodySize(), row.bodySize);

        MsgBuffer buffer;
        ASSERT_EQ(*record >> buffer, 0);
        // For example, S_ZJH_SERVER_SETTING with its 4-byte body makes 16 bytes, and a record
        // without a body makes 12.
        const int total = 12 + row.bodySize;
        EXPECT_EQ(buffer.m_len, total);
        // Writing changes the record too: the total is stored in its own header, not just in the
        // buffer.
        EXPECT_EQ(record->m_head.length, total);
        EXPECT_EQ(readInt32(buffer, 0), total);
        EXPECT_EQ(readInt32(buffer, 4), row.mainCmd);
        // A fresh record's image is all zero behind the header.
        bool zero = true;
        for (int i = 12; i < total; ++i) zero = zero && buffer.m_data[i] == 0;
        EXPECT_TRUE(zero);

        // A second fresh record does the reading. Its length starts at 0, so finding the total
        // there shows that the header came from the buffer.
        const auto copy = row.create();
        EXPECT_EQ(*copy << buffer, 0);
        EXPECT_EQ(copy->m_head.length, total);

        MsgBuffer shortBody(buffer.m_data, total - 1);
        // Without a body, one byte less would cut into the header itself.
        // ShortBufferLeavesTheRecordAsItWas covers that 11-byte case.
        if (row.bodySize > 0) {
            EXPECT_EQ(*copy << shortBody, -1);
        }
        // One surplus byte is refused as well: the buffer's length must match the record exactly,
        // not merely reach it.
        MsgBuffer trailing(buffer.m_data, total + 1);
        EXPECT_EQ(*copy << trailing, -1);
    }
}

TEST(RecordHeaderTest, EmptyBodyRecordIsItsHeader) {
    S_HOME_CLIENT_LIVE live;
    MsgBuffer buffer;
    ASSERT_EQ(live >> buffer, 0);
    ASSERT_EQ(buffer.m_len, 12);
    // The sub command 1642 is 0x066A, so its low byte 0x6A comes first.
    const unsigned char expected[12] = {12, 0, 0, 0, 2, 0, 0, 0, 0x6A, 0x06, 0, 0};
    EXPECT_EQ(std::memcmp(buffer.m_data, expected, 12), 0);

    S_ZJH_SERVER_FORCE_EXIT exitRecord;
    MsgBuffer exact(buffer.m_data, 12);
    // Reading does not compare commands. Both records have an empty body, so the 12 bytes fit and
    // the reader takes over the foreign sub command.
    EXPECT_EQ(exitRecord << exact, 0);
    EXPECT_EQ(exitRecord.m_head.subCmd, 1642);  // the header read is the buffer's
    MsgBuffer longer(buffer.m_data, 13);
    EXPECT_EQ(exitRecord << longer, -1);
}

// Eleven bytes are one short of a header. The read has to fail before it stores anything, so the
// record keeps its own commands and the marker byte in its body.
TEST(RecordHeaderTest, ShortBufferLeavesTheRecordAsItWas) {
    S_LOGIN_SERVER_FAST_REG record;
    record.body.bytes[0] = 0x5A;
    MsgBuffer source;
    // A partly read header would show up as 0x11111111 in a command field.
    std::memset(source.m_data, 0x11, 11);
    source.m_len = 11;
    EXPECT_EQ(record << source, -1);
    EXPECT_EQ(record.m_head.mainCmd, 0);
    EXPECT_EQ(record.m_head.subCmd, 101);
    EXPECT_EQ(record.body.bytes[0], 0x5A);

    // The header's own reader follows the same rule when used without a record.
    QZHEAD head;
    head.mainCmd = 9;
    EXPECT_EQ(head << source, -1);
    EXPECT_EQ(head.mainCmd, 9);
}

TEST(RecordHeaderTest, HeaderCodecIsLittleEndianAndKeepsThePosition) {
    QZHEAD head;
    head.length = 0x01020304;
    head.mainCmd = 13;
    head.subCmd = 4806;
    MsgBuffer buffer;
    buffer.m_pos = 100;
    // The header codec returns the 12 bytes it handled, whereas a whole record returns 0; both
    // report failure as -1.
    ASSERT_EQ(head >> buffer, 12);
    EXPECT_EQ(buffer.m_pos, 100);
    // 0x01020304 is laid out as 4, 3, 2, 1, and 4806 is 0x12C6, giving C6 then 12.
    const unsigned char expected[12] = {4, 3, 2, 1, 13, 0, 0, 0, 0xC6, 0x12, 0, 0};
    EXPECT_EQ(std::memcmp(buffer.m_data + 100, expected, 12), 0);

    // Reading is bounded by m_len, so the length must reach 100 + 12 before the header written at
    // position 100 can be read back.
    buffer.m_len = 112;
    QZHEAD back;
    ASSERT_EQ(back << buffer, 12);
    EXPECT_EQ(buffer.m_pos, 100);
    EXPECT_EQ(back.length, head.length);
    EXPECT_EQ(back.mainCmd, 13);
    EXPECT_EQ(back.subCmd, 4806);

    buffer.m_len = 111;  // only 11 bytes behind the position
    EXPECT_EQ(back << buffer, -1);
    // Eleven bytes are left before the end of the storage, one too few for writing a header.
    buffer.m_pos = MsgBuffer::kCapacity - 11;
    EXPECT_EQ(head >> buffer, -1);
}

TEST(RecordBodyTest, DecodeNeedsTheWholeBodyBehindThePosition) {
    S_ZJH_SERVER_BUY record;  // 16 bytes
    // Each byte holds its own index, so the decoded values tell where the read began: 24 + 16 = 40
    // uses bytes 24 to 39 and ends exactly at the length.
    MsgBuffer buffer = bufferOf(40);
    for (int i = 0; i < 40; ++i) buffer.m_data[i] = static_cast<char>(i);
    buffer.m_pos = 24;
    ASSERT_EQ(record.Decode(buffer), 0);
    EXPECT_EQ(buffer.m_pos, 40);
    EXPECT_EQ(record.body.bytes[0], 24);
    EXPECT_EQ(record.body.bytes[15], 39);

    // From 25 the body would end at 41, past the 40 bytes held. Neither the position nor the body
    // decoded before may change.
    buffer.m_pos = 25;
    EXPECT_EQ(record.Decode(buffer), -1);
    EXPECT_EQ(buffer.m_pos, 25);
    EXPECT_EQ(record.body.bytes[0], 24);

    // An empty body may start right at the end of the data, but a position beyond the end fails
    // even though there is nothing to read.
    S_HOME_SERVER_IMAGE_UPDATE empty;
    buffer.m_pos = 40;
    EXPECT_EQ(empty.Decode(buffer), 0);
    buffer.m_pos = 41;
    EXPECT_EQ(empty.Decode(buffer), -1);
}

TEST(RecordBodyTest, EncodeRefusesToRunPastTheBuffer) {
    S_HOME_SERVER_RQUEST_FRIEND friends;  // 4,004 bytes
    MsgBuffer buffer;
    // The body ends exactly at the capacity, which is still allowed; starting one byte later is
    // refused and leaves the position alone.
    buffer.m_pos = MsgBuffer::kCapacity - 4004;
    EXPECT_EQ(friends.Encode(buffer), 0);
    EXPECT_EQ(buffer.m_pos, MsgBuffer::kCapacity);

    buffer.m_pos = MsgBuffer::kCapacity - 4003;
    EXPECT_EQ(friends.Encode(buffer), -1);
    EXPECT_EQ(buffer.m_pos, MsgBuffer::kCapacity - 4003);

    S_LOGIN_SERVER_LOGININ login;
    // From here the 6,116-byte body would have to run to 10,116, past the storage.
    buffer.m_pos = 4000;
    EXPECT_EQ(login.Encode(buffer), -1);
    // A negative position must be refused, since the write would start ahead of m_data.
    buffer.m_pos = -1;
    EXPECT_EQ(friends.Encode(buffer), -1);
}

TEST(RecordBodyTest, DerivedRecordsKeepTheBaseBodyAndMain) {
    S_PLAYER_ROBOT_DOUBLE robot;
    // Looking through the base shows that there is one header and one body: the derived record
    // only puts its own sub command, 4804 instead of the base's 4800, into the inherited header.
    S_PLAYER_BASE& base = robot;
    EXPECT_EQ(base.m_head.mainCmd, 13);
    EXPECT_EQ(base.m_head.subCmd, 4804);
    EXPECT_EQ(base.bodySize(), 12);
    S_TABLE_CARD card;
    EXPECT_EQ(static_cast<S_TABLE_BASE&>(card).m_head.subCmd, 4403);
}

TEST(OwnProfileRecordTest, BodyImageHoldsMembersAtTheirOffsets) {
    S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO profile;
    profile.body.base_info.user_id = 321;
    std::strcpy(profile.body.base_info.user_account, "acct");
    profile.body.base_info.ingot = 15;
    profile.body.is_vip = 1;
    profile.body.spouse_id = 77;
    profile.body.count_down_stage = 3;
    profile.body.win = 8;
    profile.body.gift[5] = 6;
    profile.body.chargeNum = 99;

    MsgBuffer buffer;
    ASSERT_EQ(profile >> buffer, 0);
    ASSERT_EQ(buffer.m_len, 12 + 912);
    // Offsets below count from the start of the body, behind the 12 header bytes.
    const char* image = buffer.m_data + 12;
    EXPECT_EQ(readInt32(buffer, 12 + 0), 321);
    EXPECT_STREQ(image + 4, "acct");
    EXPECT_EQ(readInt32(buffer, 12 + 220), 15);
    EXPECT_EQ(image[344], 1);
    EXPECT_EQ(readInt32(buffer, 12 + 604), 77);
    EXPECT_EQ(image[700], 3);
    EXPECT_EQ(image[701], 0);
    EXPECT_EQ(readInt32(buffer, 12 + 704), 8);
    // With four-byte elements, gift[5] at 736 means that the array begins at 716.
    EXPECT_EQ(readInt32(buffer, 12 + 736), 6);
    EXPECT_EQ(readInt32(buffer, 12 + 800), 99);

    S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO back;
    ASSERT_EQ(back << buffer, 0);
    // Compares the body as raw memory, so bytes that no member was set in must come back unchanged
    // too.
    EXPECT_EQ(std::memcmp(&back.body, &profile.body, sizeof profile.body), 0);
}

// Resets the process state before each test and supplies a login record whose filled members lie
// at spread-out places in the body.
class LoginRecordTest : public testing::Test {
protected:
    void SetUp() override { testsupport::resetProcessState(); }
    static S_LOGIN_SERVER_LOGININ filled() {
        S_LOGIN_SERVER_LOGININ record;
        std::strcpy(record.body.user_name, "player");
        std::strcpy(record.body.image_id, "head_3");
        record.body.sex = 1;
        record.body.user_id = 1001;
        record.body.coin = 123456;
        record.body.sys_msg_num = 513;
        record.body.qid1 = 1;
        record.body.goods6 = 4;
        // Values at index 0 and at index 110 pin both ends of the long arrays; a wrong element
        // count would move whatever follows.
        record.body.min_inroom_coin[0] = 1000;
        record.body.max_inroom_coin[110] = 5000000;
        record.body.gift_price[110][4] = 88;
        std::strcpy(record.body.vip_endtime, "2030-01-01");
        record.body.is_vip = true;
        record.body.reservedTexts[49] = "never travels";
        record.body.system_task_coupon[19] = 12;
        // Long enough that common std::string implementations keep it on the heap, so copies that
        // shared storage would be exposed.
        record.body.activity_tile = std::string(100, 'a');
        record.body.notice_details = "notice";
        record.body.charge_num = 7;
        record.body.vip_get_coin = true;
        record.body.hornprice = 500;
        return record;
    }
};

TEST_F(LoginRecordTest, CopiesAreIndependentMemberByMember) {
    auto original = std::make_unique<S_LOGIN_SERVER_LOGININ>(filled());
    S_LOGIN_SERVER_LOGININ copy = *original;
    S_LOGIN_SERVER_LOGININ assigned;
    assigned = *original;

    // The source is changed and then destroyed before the copies are read. A copy that still
    // referred to its strings would see the new text or freed memory.
    original->body.activity_tile.assign(300, 'z');
    original->body.coin = 0;
    original.reset();

    for (const S_LOGIN_SERVER_LOGININ* record : {&copy, &assigned}) {
        EXPECT_EQ(record->body.activity_tile, std::string(100, 'a'));
        EXPECT_EQ(record->body.notice_details, "notice");
        EXPECT_EQ(record->body.coin, 123456);
        EXPECT_EQ(record->m_head.subCmd, 102);
    }
}

TEST_F(LoginRecordTest, ImageHoldsTheFixedMembersAndNoText) {
    const S_LOGIN_SERVER_LOGININ record = filled();
    // Writing stores the length in the record's header, so it needs an object that is not const.
    S_LOGIN_SERVER_LOGININ encoder = record;
    MsgBuffer buffer;
    ASSERT_EQ(encoder >> buffer, 0);
    ASSERT_EQ(buffer.m_len, 12 + 6116);

    const char* image = buffer.m_data + 12;
    EXPECT_STREQ(image + 4, "player");
    EXPECT_STREQ(image + 67, "head_3");
    EXPECT_EQ(image[130], 1);
    EXPECT_EQ(readInt32(buffer, 12 + 132), 1001);
    EXPECT_EQ(readInt32(buffer, 12 + 136), 123456);
    // The member is two bytes wide while readInt32 fetches four, so the mask drops what follows
    // it. 513 is 0x0201; swapped bytes would read as 258.
    EXPECT_EQ(readInt32(buffer, 12 + 150) & 0xFFFF, 513);
    EXPECT_EQ(readInt32(buffer, 12 + 200), 4);
    EXPECT_EQ(readInt32(buffer, 12 + 204), 1000);
    // With four-byte elements this is 1092 + 110 * 4.
    EXPECT_EQ(readInt32(buffer, 12 + 1532), 5000000);
    EXPECT_EQ(readInt32(buffer, 12 + 5116 - 16), 88);
    EXPECT_STREQ(image + 5116, "2030-01-01");
    EXPECT_EQ(image[5220], 1);
    EXPECT_EQ(readInt32(buffer, 12 + 5932), 12);
    EXPECT_EQ(readInt32(buffer, 12 + 5956), 7);
    EXPECT_EQ(image[5964], 1);
    EXPECT_EQ(readInt32(buffer, 12 + 6112), 500);
    // The body keeps four-byte slots that stay zero although filled() sets text. The first one is
    // 5224 + 49 * 4 = 5420, for reservedTexts[49].
    for (int slot : {5224 + 49 * 4, 5936, 5952}) EXPECT_EQ(readInt32(buffer, 12 + slot), 0) << slot;

    S_LOGIN_SERVER_LOGININ decoded;
    // Text from an earlier use must not survive a decode: it is cleared, since the image carries
    // none.
    decoded.body.notice_details = "stale";
    ASSERT_EQ(decoded << buffer, 0);
    EXPECT_STREQ(decoded.body.user_name, "player");
    EXPECT_EQ(decoded.body.coin, 123456);
    EXPECT_EQ(decoded.body.sys_msg_num, 513);
    EXPECT_EQ(decoded.body.gift_price[110][4], 88u);
    EXPECT_TRUE(decoded.body.is_vip);
    EXPECT_TRUE(decoded.body.vip_get_coin);
    EXPECT_EQ(decoded.body.hornprice, 500u);
    EXPECT_EQ(decoded.body.notice_details, "");
    EXPECT_EQ(decoded.body.activity_tile, "");
}

TEST_F(LoginRecordTest, DecodedTextArraysStayTerminated) {
    MsgBuffer buffer;
    S_LOGIN_SERVER_LOGININ source;
    ASSERT_EQ(source >> buffer, 0);
    std::memset(buffer.m_data + 12 + 4, 'x', 126);  // both name arrays without a terminator
    S_LOGIN_SERVER_LOGININ decoded;
    ASSERT_EQ(decoded << buffer, 0);
    // Each array has 63 bytes (4 to 66 and 67 to 129), all set to 'x'. A length of 62 means that
    // decoding put a terminator into the last byte; without it strlen would run on into the next
    // member.
    EXPECT_EQ(std::strlen(decoded.body.user_name), 62u);
    EXPECT_EQ(std::strlen(decoded.body.image_id), 62u);
}

}  // namespace
