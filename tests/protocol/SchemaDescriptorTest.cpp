/*
 * Pins the compiled protobuf schema and its behaviour on the wire. The descriptor tests look up
 * both schema files in the generated pool and compare their size, counts, imports and defaults.
 * The wire tests parse or write small messages and check what happens to unset, unlisted and
 * cut-off fields. A schema change that alters one of these numbers has to be matched here.
 */
#include "support/CaseNames.h"
#include "support/ProcessState.h"
#include "ted.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::FileDescriptorProto;

struct FileCase {
    const char* name;
    // Size of the encoded file descriptor, not of the .proto text.
    std::size_t serializedBytes;
    int messages;
    int enums;
    const char* package;
    std::vector<std::string> dependencies;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class SchemaFileTest : public testing::TestWithParam<FileCase> {
protected:
    void SetUp() override { testsupport::resetProcessState(); }
};

TEST_P(SchemaFileTest, GeneratedPoolHoldsTheFileAsDeclared) {
    const FileCase& expected = GetParam();
    // The pool knows a file by the path it was compiled under, and only if its generated code is
    // linked in.
    const FileDescriptor* file = DescriptorPool::generated_pool()->FindFileByName(expected.name);
    ASSERT_NE(file, nullptr);

    FileDescriptorProto proto;
    // The copy carries no source comments or positions, so the byte count follows the declarations
    // alone. Renaming a field to a longer name changes it, editing a comment does not.
    file->CopyTo(&proto);
    EXPECT_EQ(proto.ByteSizeLong(), expected.serializedBytes);
    EXPECT_EQ(file->message_type_count(), expected.messages);
    EXPECT_EQ(file->enum_type_count(), expected.enums);
    EXPECT_EQ(file->package(), expected.package);
    EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO2);
    EXPECT_FALSE(proto.has_options());
    std::vector<std::string> dependencies;
    // Imports are gathered in declared order, and the comparison depends on that order.
    for (int i = 0; i < file->dependency_count(); ++i) dependencies.push_back(file->dependency(i)->name());
    EXPECT_EQ(dependencies, expected.dependencies);
}

INSTANTIATE_TEST_SUITE_P(BothFiles, SchemaFileTest,
                         testing::Values(FileCase{"ted.proto", 21825, 152, 11, "", {"Match.proto"}},
                                         FileCase{"Match.proto", 1359, 18, 0, "QZMatchProto", {}}),
                         testsupport::PrintedName());

TEST(SchemaDefaultsTest, OnlyTheTwoExplicitDefaultsExist) {
    std::vector<std::string> withDefault;
    for (const char* name : {"ted.proto", "Match.proto"}) {
        const FileDescriptor* file = DescriptorPool::generated_pool()->FindFileByName(name);
        ASSERT_NE(file, nullptr);
        for (int m = 0; m < file->message_type_count(); ++m) {
            const auto* message = file->message_type(m);
            // The loop below visits the fields of top-level messages only; zero nested types shows
            // that no message was passed over.
            EXPECT_EQ(message->nested_type_count(), 0) << message->name();
            EXPECT_EQ(message->enum_type_count(), 0) << message->name();
            for (int f = 0; f < message->field_count(); ++f) {
                if (message->field(f)->has_default_value()) withDefault.push_back(message->field(f)->full_name());
            }
        }
    }
    EXPECT_EQ(withDefault,
              (std::vector<std::string>{"Req_S_ZJH_CLIENT_USER_MSG.resultCode", "Req_S_ZJH_SERVER_BUY.goods_id"}));
}

TEST(SchemaDefaultsTest, UnsetFieldsReadTheirDefaults) {
    Req_S_ZJH_SERVER_BUY buy;
    EXPECT_FALSE(buy.has_goods_id());
    // Reading a default does not set the field: has_goods_id() is false although the getter
    // returns a usable value.
    EXPECT_EQ(buy.goods_id(), QZ_GOODS_2W_COINS);

    Req_S_ZJH_CLIENT_USER_MSG message;
    EXPECT_EQ(message.resultcode(), 0u);

    // An enumeration without an explicit default reads its first listed value.
    Req_S_PDK_POPCARDINFO play;
    EXPECT_EQ(play.room_id(), ROOM_FLOAT);

    // Absent from the lobby answer, reconn_type reads 0 (room 0), not -1.
    Ans_S_LOGIN_LOBBY lobby;
    // Empty input is a valid encoding of a message with nothing set.
    ASSERT_TRUE(lobby.ParseFromString(std::string()));
    EXPECT_EQ(lobby.reconn_type(), 0);
}

TEST(SchemaWireTest, EnumerationValueOutsideTheListDoesNotSetTheField) {
    // Req_S_ZJH_SERVER_BUY: user_id (1) = 7, goods_id (2) = 99 or 22.
    const std::string unknown("\x08\x07\x10\x63", 4);
    // Bytes come as tag and value, the tag being number << 3 | wire type: 0x08 is field 1 and 0x10
    // is field 2, both varints. 0x63 is 99 and 0x16 is 22.
    const std::string known("\x08\x07\x10\x16", 4);

    Req_S_ZJH_SERVER_BUY buy;
    // A proto2 parser puts an unlisted enumeration value among the unknown fields, so goods_id
    // counts as missing. The user_id read before it stays.
    EXPECT_FALSE(buy.ParseFromString(unknown));  // the required goods_id is missing
    EXPECT_EQ(buy.user_id(), 7);
    EXPECT_FALSE(buy.has_goods_id());
    EXPECT_EQ(buy.goods_id(), QZ_GOODS_2W_COINS);

    // Parsing clears the message first, so nothing of the failed attempt remains.
    ASSERT_TRUE(buy.ParseFromString(known));
    EXPECT_EQ(buy.goods_id(), QZ_GOODS_VIP1);

    // A result code outside the list reads as the first value, E_QZ_SUCCESS: handlers that must
    // tell a real success apart check has_login_result().
    Ans_S_LOGIN_CLIENT_LOGININ login;
    login.ParseFromString(std::string("\x08\x07", 2));
    EXPECT_FALSE(login.has_login_result());
    EXPECT_EQ(login.login_result(), E_QZ_SUCCESS);
}

TEST(SchemaWireTest, ErrorCodesKeepTheirSchemaOrder) {
    const auto* codes = E_QZ_ERROR_CODE_descriptor();
    ASSERT_EQ(codes->value_count(), 33);
    // value(i) counts in declaration order, where 504 stands before 503. An index therefore says
    // nothing about the number.
    EXPECT_EQ(codes->value(21)->number(), 504);
    EXPECT_EQ(codes->value(22)->number(), 503);
}

TEST(SchemaWireTest, LobbyAnswerDeclaresFieldFortyFourFirstButWritesFieldTwoFirst) {
    const auto* lobby = Ans_S_LOGIN_LOBBY::descriptor();
    ASSERT_EQ(lobby->field_count(), 2);
    // field(i) follows the declaration, while the serializer goes by field number. The first byte
    // written is 0x12: field 2, length-delimited.
    EXPECT_EQ(lobby->field(0)->number(), 44);

    Ans_S_LOGIN_LOBBY answer;
    answer.set_reconn_type(-1);
    auto* room = answer.add_online_info();
    room->set_ilevel(1);
    room->set_icount(5);
    const std::string bytes = answer.SerializeAsString();
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), (2u << 3) | 2u);

    Ans_S_LOGIN_LOBBY back;
    ASSERT_TRUE(back.ParseFromString(bytes));
    EXPECT_EQ(back.reconn_type(), -1);
    EXPECT_EQ(back.online_info(0).icount(), 5u);
}

TEST(SchemaWireTest, BodyCutShortKeepsTheFieldsRead) {
    Ans_S_LOGIN_CLIENT_LOGININ answer;
    answer.set_login_result(E_QZ_ACCOUNT_NOT_EXIST);
    auto* info = answer.mutable_loginin_info_new();
    info->set_user_id(4242);
    info->set_user_name(std::string(40, 'n'));
    const std::string bytes = answer.SerializeAsString();

    Ans_S_LOGIN_CLIENT_LOGININ cut;
    // The ten missing bytes are fewer than the 40 of the name, so the input ends inside the player
    // data and parsing stops there. The login_result read before the cut stays set; the parse
    // result is left unchecked.
    cut.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()) - 10);
    EXPECT_EQ(cut.login_result(), E_QZ_ACCOUNT_NOT_EXIST);

    // No player data: every field of it reads its default.
    Ans_S_LOGIN_CLIENT_LOGININ bare;
    bare.set_login_result(E_QZ_FAIL);
    Ans_S_LOGIN_CLIENT_LOGININ parsed;
    ASSERT_TRUE(parsed.ParseFromString(bare.SerializeAsString()));
    EXPECT_FALSE(parsed.has_loginin_info_new());
    // The getter of an absent sub-message returns the default instance, so its fields can be read
    // without a presence check.
    EXPECT_EQ(parsed.loginin_info_new().user_id(), 0);
    EXPECT_EQ(parsed.loginin_info_new().user_name(), "");
}

TEST(SchemaWireTest, PassWritesNoCardBytes) {
    Req_S_PDK_POPCARDINFO pass;
    pass.set_room_id(ROOM_JUNIOR);
    pass.set_table_id(3);
    pass.set_round(1);
    pass.set_view_id(2);
    pass.set_cardnum(0);
    std::string bytes;
    ASSERT_TRUE(pass.SerializeToString(&bytes));
    // A card count explicitly set to 0 is still written, as 28 00, while unset card data adds
    // nothing. The length 10 is given because the literal ends in a zero byte that would otherwise
    // cut it short.
    EXPECT_EQ(bytes, std::string("\x08\x01\x10\x03\x18\x01\x20\x02\x28\x00", 10));
}

}  // namespace
