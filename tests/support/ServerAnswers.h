#pragma once

#include "model/MsgBuffer.h"

#include <string>

namespace google::protobuf {
class Message;
}

// Frames and web answers as the game server and the version-check host send them, for the tests
// that drive the client through a login.
namespace testsupport {

// Frame bytes as the pump hands them to a handler: header decoded, sub and body set.
MsgBuffer delivered(const std::string& frameBytes);

// Sets every required field that is still unset (in nested messages too) to its default.
void completeRequired(google::protobuf::Message& message);

// Field 1 as a raw varint, so that results the schema does not list reach the client too.
std::string rawResult(int result);

// Login answer (sub 102): result 0 carries a login record for `userId` with the nickname "小明"
// (UTF-8, as the server sends it), `coins`, ingots 12, goods6 3, and five rooms (minimum room * 1000, stake 10 * (room + 1), maximum room * 1000 + 999).
std::string loginAnswer(int result, int userId = 4711, unsigned coins = 5000);
// Lobby answer (sub 822) with `reconnType` and two online counts: room 2 with 40, room 500 with 9.
std::string lobbyAnswer(int reconnType);
// Fast-registration answer (sub 101).
std::string registrationAnswer(int result, const std::string& account = "pk000123",
                               const std::string& password = "pw456789");

// `text` in the login base64 form.
std::string loginBase64(const std::string& text);
// One version-check entry of seven children (host and port in the login base64 form); `fields`
// below seven makes a short entry.
std::string versionEntry(int type, const std::string& host, const std::string& port, const std::string& url = "",
                         const std::string& key = "", const std::string& text = "", int fields = 7);
std::string versionXml(const std::string& entries);

}  // namespace testsupport
