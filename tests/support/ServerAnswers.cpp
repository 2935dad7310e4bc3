/*
 * Builds answers as byte strings, so a test can queue them on a fake server or hand them straight
 * to a handler. Game answers are filled as protobuf messages, serialized and wrapped by
 * FakeGameServer::frame; a bare result code is encoded by hand instead. Version answers are plain
 * XML: entries are built one at a time, concatenated by the caller and then wrapped in a root
 * element. A separate reflection walk fills in required fields for messages a test has only partly
 * set.
 */
#include "support/ServerAnswers.h"

#include "core/LoginBase64.h"
#include "net/TreatyAnalysis.h"
#include "support/FakeGameServer.h"
#include "ted.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace testsupport {

MsgBuffer delivered(const std::string& frameBytes) {
    MsgBuffer frame(frameBytes.data(), static_cast<int>(frameBytes.size()));
    // The client's own decoder works on the buffer here, and the sub command it returns has to be
    // stored as the type.
    frame.m_type = TreatyAnalysis::analysisThe(frame);
    return frame;
}

std::string rawResult(int result) {
    // The protobuf key of field 1 with wire type 0 (varint): 1 << 3 | 0 = 8.
    std::string body(1, '\x08');
    // Seven bits a byte, lowest first, the high bit set on all but the last: 300 becomes AC 02.
    // The value is unsigned so that the shift brings in zeros and the loop ends for a negative
    // result too; -1 takes five bytes.
    for (unsigned value = static_cast<unsigned>(result);; value >>= 7) {
        if (value < 0x80) {
            body.push_back(static_cast<char>(value));
            break;
        }
        body.push_back(static_cast<char>((value & 0x7F) | 0x80));
    }
    return body;
}

std::string loginAnswer(int result, int userId, unsigned coins) {
    // A refused login carries the result alone, without a login record.
    if (result != 0) return FakeGameServer::frame(102, 100, rawResult(result));
    Ans_S_LOGIN_CLIENT_LOGININ answer;
    answer.set_login_result(static_cast<E_QZ_ERROR_CODE>(0));
    LOGININ_INFO_NEW* info = answer.mutable_loginin_info_new();
    info->set_user_id(userId);
    info->set_user_name("小明");
    info->set_coin(coins);
    info->set_ingot(12);
    info->set_goods6(3);
    // Room 2, for example, takes 2000 to 2999 coins at a stake of 30.
    for (int room = 0; room < 5; ++room) {
        info->add_min_inroom_coin(room * 1000);
        info->add_ante_room_coin(10 * (room + 1));
        info->add_max_inroom_coin(room * 1000 + 999);
    }
    // Partial serialization skips the check for required fields, so the login record may go out
    // with some of them unset.
    return FakeGameServer::frame(102, 100, answer.SerializePartialAsString());
}

std::string lobbyAnswer(int reconnType) {
    Ans_S_LOGIN_LOBBY answer;
    answer.set_reconn_type(reconnType);
    OnlineInfo* room = answer.add_online_info();
    room->set_ilevel(2);
    room->set_icount(40);
    room = answer.add_online_info();
    room->set_ilevel(500);  // no such room
    room->set_icount(9);
    return FakeGameServer::frame(822, 102, answer.SerializeAsString());
}

std::string registrationAnswer(int result, const std::string& account, const std::string& password) {
    Ans_S_LOGIN_CLIENT_FAST_REG answer;
    answer.set_login_result(static_cast<E_QZ_ERROR_CODE>(result));
    answer.set_user_account(account);
    answer.set_password(password);
    answer.set_passexsword(0);
    return FakeGameServer::frame(101, 100, answer.SerializeAsString());
}

std::string loginBase64(const std::string& text) {
    std::string out;
    base64_encode(text.data(), static_cast<int>(text.size()), out);
    return out;
}

std::string versionEntry(int type, const std::string& host, const std::string& port, const std::string& url,
                         const std::string& key, const std::string& text, int fields) {
    const std::string values[7] = {key, url, std::to_string(type), "x", loginBase64(host), loginBase64(port), text};
    const char* names[7] = {"verkey", "url", "type", "size", "ip", "port", "text"};
    std::string xml = "<item>";
    // A short entry loses children from the end: `fields` = 4 keeps verkey, url, type and size and
    // drops ip, port and text. The second bound keeps a larger count inside the arrays.
    for (int i = 0; i < fields && i < 7; ++i) {
        xml += std::string("<") + names[i] + ">" + values[i] + "</" + names[i] + ">";
    }
    return xml + "</item>";
}

std::string versionXml(const std::string& entries) { return "<?xml version=\"1.0\"?><root>" + entries + "</root>"; }

void completeRequired(google::protobuf::Message& message) {
    const google::protobuf::Descriptor* type = message.GetDescriptor();
    const google::protobuf::Reflection* fields = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const google::protobuf::FieldDescriptor* field = type->field(i);
        if (field->is_repeated()) continue;
        using F = google::protobuf::FieldDescriptor;
        if (field->cpp_type() == F::CPPTYPE_MESSAGE) {
            // MutableMessage creates a nested message that is absent, so an optional one is
            // entered only when it is already present; otherwise the walk would add it to the
            // message.
            if (field->is_required() || fields->HasField(message, field)) completeRequired(*fields->MutableMessage(&message, field));
            continue;
        }
        if (!field->is_required() || fields->HasField(message, field)) continue;
        switch (field->cpp_type()) {
        case F::CPPTYPE_STRING: fields->SetString(&message, field, ""); break;
        case F::CPPTYPE_UINT32: fields->SetUInt32(&message, field, 0); break;
        case F::CPPTYPE_INT32: fields->SetInt32(&message, field, 0); break;
        case F::CPPTYPE_UINT64: fields->SetUInt64(&message, field, 0); break;
        case F::CPPTYPE_INT64: fields->SetInt64(&message, field, 0); break;
        case F::CPPTYPE_BOOL: fields->SetBool(&message, field, false); break;
        // Zero need not be a listed value of the enum, so the first declared value is used.
        case F::CPPTYPE_ENUM: fields->SetEnum(&message, field, field->enum_type()->value(0)); break;
        default: break;
        }
    }
}

}  // namespace testsupport
