/*
 * Drives NetGameHelp's calls into Java against a LocalJavaHost that lives in the test process: a
 * test scripts the host's answers, calls NetGameHelp, then reads back the calls the host recorded.
 * The fixture makes a new host current before the test body and takes it away afterwards, so
 * answers, removed methods and recorded calls do not carry over. What is pinned down is the JNI
 * signature and arguments, the "0" returned when Java gives no answer, and the order of screenshot
 * and share call.
 */
#include "support/CoreFixture.h"

#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "platform/LocalJavaHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class JavaBridgeTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        host_ = std::make_shared<platform::LocalJavaHost>();
        platform::JavaHost::setCurrent(host_);
    }
    void TearDown() override {
        // Cleared before the base tear-down, because the current host is process-wide and would
        // otherwise outlast this test.
        platform::JavaHost::setCurrent(nullptr);
        CoreFixture::TearDown();
    }
    std::shared_ptr<platform::LocalJavaHost> host_;
};

TEST_F(JavaBridgeTest, StringGettersAnswerOrFallBackToZero) {
    host_->setAnswer("getdataCid", "1021");
    EXPECT_EQ(NetGameHelp::getFromJava("getdataCid"), "1021");
    ASSERT_EQ(host_->callsTo("getdataCid").size(), 1u);
    EXPECT_EQ(host_->callsTo("getdataCid")[0].signature, "()Ljava/lang/String;");

    EXPECT_EQ(NetGameHelp::getFromJava("noSuchMethod"), "0");
    host_->removeMethod("getKeybordMove");
    EXPECT_EQ(NetGameHelp::getFromJava("getKeybordMove"), "0");
    // The answer for getdataCid is still set, so losing the activity is by itself enough to get
    // "0".
    host_->setActivity(false);
    EXPECT_EQ(NetGameHelp::getFromJava("getdataCid"), "0");
}

TEST_F(JavaBridgeTest, ImageExistsGetterPassesTheTextAndTwoZeros) {
    host_->setAnswer("getFriendIconExist", "1");
    EXPECT_EQ(NetGameHelp::getImageExistJava("getFriendIconExist", "img42"), "1");
    const auto calls = host_->callsTo("getFriendIconExist");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;II)Ljava/lang/String;");
    EXPECT_EQ(calls[0].args, (platform::JavaArgs{std::string("img42"), 0, 0}));
    host_->removeMethod("getFriendIconExist");
    EXPECT_EQ(NetGameHelp::getImageExistJava("getFriendIconExist", "img42"), "0");
}

TEST_F(JavaBridgeTest, ShareTextArrivesAsUtf8) {
    NetGameHelp::saveTheScreenWitnJni(Util::u2a("一起来玩跑得快"), 4, 1, "startShareActivityNew");
    const auto calls = host_->callsTo("startShareActivityNew");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].found);
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;II)V");
    EXPECT_EQ(calls[0].args, (platform::JavaArgs{std::string("一起来玩跑得快"), 4, 1}));
    // Kind 4 shares text alone, so no screenshot may appear in the writable directory.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(writable() + "scrshot.jpg"));

    // A missing method is skipped without harm.
    host_->removeMethod("startActivitysAndExchange");
    NetGameHelp::saveTheScreenWitnJni("q=1", 2, 1, "startActivitysAndExchange");
    // The host records the attempt even when the method is missing; found tells the two cases
    // apart.
    ASSERT_EQ(host_->callsTo("startActivitysAndExchange").size(), 1u);
    EXPECT_FALSE(host_->callsTo("startActivitysAndExchange")[0].found);
}

TEST_F(JavaBridgeTest, ShareWithKindOneSavesTheScreenshotFirst) {
    engine::Director::reset();
    // Kind 1 captures the screen, so a scene has to be running before the share.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    const std::string screenshot = writable() + "scrshot.jpg";
    bool existedAtCall = false;
    // The handler runs during the Java call and samples the file at that moment; a check after the
    // return could not show which came first.
    host_->setHandler("startShareActivityNew", [&](const platform::JavaCall&) {
        existedAtCall = engine::FileUtils::getInstance()->isFileExist(screenshot);
    });
    NetGameHelp::saveTheScreenWitnJni("", 1, 0, "startShareActivityNew");
    EXPECT_TRUE(existedAtCall);
    const auto bytes = engine::FileUtils::getInstance()->getFileData(screenshot);
    ASSERT_TRUE(bytes && bytes->size() > 3);
    EXPECT_EQ((*bytes)[0], 0xFF);  // a JPEG file
    EXPECT_EQ((*bytes)[1], 0xD8);
    engine::Director::reset();
}

}  // namespace
