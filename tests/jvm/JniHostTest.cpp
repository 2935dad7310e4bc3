#include <gtest/gtest.h>

#include <jni.h>

#include "JvmSuite.h"
#include "platform/Analytics.h"
#include "platform/HostMethods.h"
#include "platform/JavaHost.h"
#include "platform/JniHelper.h"
#include "platform/JniJavaHost.h"

using platform::JavaArgs;
using platform::JavaHost;

namespace {

// Arguments fitting a signature: ints count up from 1, texts are "t1", "t2", ...
JavaArgs argumentsFor(const std::string& signature, std::string& expectedRecord) {
    JavaArgs args;
    int n = 0;
    for (std::size_t at = 1; signature[at] != ')';) {
        ++n;
        if (signature[at] == 'I') {
            args.emplace_back(n);
            expectedRecord += "|" + std::to_string(n);
            ++at;
        } else {
            args.emplace_back("t" + std::to_string(n));
            expectedRecord += "|t" + std::to_string(n);
            at = signature.find(';', at) + 1;
        }
    }
    return args;
}

class JniHost : public ::testing::Test {
protected:
    void SetUp() override { jvm::resetHost(); }
    platform::JniJavaHost host;
};

}  // namespace

TEST(JniOnLoad, ReturnsVersionOneFourAndHandsTheVmToTheHelperHostAndAnalytics) {
    // The JVM already called JNI_OnLoad when it loaded the library.
    EXPECT_EQ(platform::JniHelper::getJavaVM(), jvm::vm());
    EXPECT_NE(dynamic_cast<platform::JniJavaHost*>(JavaHost::current().get()), nullptr);
    const auto init = platform::Analytics::recordsOf(platform::Analytics::Kind::JniInit);
    ASSERT_FALSE(init.empty());
    EXPECT_EQ(init.back().name, "com/velto/cardgame/Kelvaro_App");
    EXPECT_EQ(platform::Analytics::javaVm(), jvm::vm());
    // Called by hand last, so the checks above see what the JVM's own call left behind.
    EXPECT_EQ(JNI_OnLoad(jvm::vm(), nullptr), JNI_VERSION_1_4);
}

TEST_F(JniHost, EveryMethodTheGameCallsIsFoundOnTheStandInWithItsArguments) {
    ASSERT_TRUE(host.getActivity());
    for (const auto& method : platform::hostActivityMethods()) {
        SCOPED_TRACE(method.name);
        const std::string signature = method.signature;
        std::string expected = method.name;
        const JavaArgs args = argumentsFor(signature, expected);
        // One answer text serves the branches below: int methods must turn it into 7, text methods
        // must return it unchanged.
        jvm::setAnswer(method.name, "7");
        if (signature.ends_with(")V")) {
            EXPECT_TRUE(host.callVoid(method.name, signature, args));
        } else if (signature.ends_with(")I")) {
            EXPECT_EQ(host.callInt(method.name, signature, args), 7);
        } else {
            EXPECT_EQ(host.callString(method.name, signature, args), "7");
        }
        EXPECT_EQ(jvm::takeCalls(), std::vector<std::string>{expected});
    }
}

TEST_F(JniHost, TextsTravelAsUtf8BothWays) {
    // The card takes four bytes in UTF-8, but JNI's modified UTF-8 writes it as two three-byte
    // surrogates, so handing these bytes straight to NewStringUTF would not round-trip.
    const std::string model = "\xE5\xB0\x8F\xE7\xB1\xB3 \xF0\x9F\x83\x8F";  // two CJK characters and a card
    jvm::setAnswer("getdataModle", model);
    EXPECT_EQ(host.callStringMethod("getdataModle"), model);
    EXPECT_TRUE(host.callVoid("setHintText", "(Ljava/lang/String;)V", {model}));
    // A stray byte that is not UTF-8 reaches Java as U+FFFD instead of corrupting the string.
    EXPECT_TRUE(host.callVoid("setHintText", "(Ljava/lang/String;)V", {std::string("a\xC4z")}));
    EXPECT_EQ(jvm::takeCalls(), (std::vector<std::string>{"getdataModle", "setHintText|" + model,
                                                          "setHintText|a\xEF\xBF\xBDz"}));
}

TEST_F(JniHost, MissingActivityMethodOrUnfitArgumentsMakeNoCall) {
    struct Case {
        const char* what;
        const char* name;
        const char* signature;
        JavaArgs args;
    };
    const Case cases[] = {
        {"unknown method", "getBatteryLifePercent", "()Ljava/lang/String;", {}},
        {"wrong signature", "saveAccount", "(I)V", {1}},
        {"argument of the wrong type", "saveAccount", "(Ljava/lang/String;)V", {1}},
        {"too few arguments", "startShareActivityNew", "(Ljava/lang/String;II)V", {"x", 1}},
        {"unsupported parameter type", "saveAccount", "(J)V", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(host.callVoid(c.name, c.signature, c.args));
        // The result is nullopt and not an empty string, so a call that was not made differs from
        // an empty answer.
        EXPECT_EQ(host.callString(c.name, c.signature, c.args), std::nullopt);
    }
    EXPECT_EQ(host.callStringMethod("getNoSuchData"), std::nullopt);
    EXPECT_TRUE(jvm::takeCalls().empty());

    jvm::setActivityPresent(false);
    EXPECT_FALSE(host.getActivity());
    EXPECT_EQ(host.callStringMethod("getdataCid"), std::nullopt);
    EXPECT_FALSE(host.callVoid("saveAccount", "(Ljava/lang/String;)V", {"name"}));
    EXPECT_TRUE(jvm::takeCalls().empty());
    // Nothing was left pending for the next call.
    EXPECT_FALSE(jvm::env()->ExceptionCheck());
}
