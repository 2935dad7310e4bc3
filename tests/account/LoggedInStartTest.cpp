#include "core/NetDataManagement.h"
#include "lobby/MainFaceNew.h"
#include "net/HeartbeatPacket.h"
#include "support/LoggedInFixture.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

namespace {

class LoggedInStart : public testsupport::LoggedInFixture {
protected:
    LoggedInStart() { login.coins = 12345; }
};

// The fixture every screen starts from: one login with the saved account, one lobby request,
// the record stored, the lobby on stage.
TEST_F(LoggedInStart, TheSavedAccountLogsInOnceAndOpensTheLobbyWithItsRecord) {
    EXPECT_EQ(server.framesWithSub(102).size(), 1u);
    const auto lobby = sent<Req_S_LOGIN_LOBBY>(822);
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->user_id(), 4711u);
    const auto& record = NetDataManagement::shareDateMange()->loginRecord.body;
    EXPECT_EQ(record.user_id, 4711);
    EXPECT_EQ(record.coin, 12345);
    EXPECT_NE(sceneLayer(MainFaceNew::kTag), nullptr);
    EXPECT_TRUE(HeartbeatPacket::senderRunning());
}

}  // namespace
