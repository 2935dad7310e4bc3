#include "platform/LocalJavaHost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/HostMethods.h"
#include "support/TempDirectory.h"

using platform::JavaArgs;
using platform::LocalJavaHost;

TEST(LocalJavaHost, AnswersKnownMethodsFromItsTableAndRecordsTheArguments) {
    LocalJavaHost host;
    host.setAnswer("getdataCid", "1008");
    host.setAnswer("IsHasFeeChanel", "200,400");
    host.setAnswer("getInputKeyboardStatus", "1");

    EXPECT_EQ(host.callStringMethod("getdataCid"), "1008");
    // A known method without an answer gives an empty string, which differs from the nullopt of a
    // method that is not there.
    EXPECT_EQ(host.callStringMethod("getdataImei"), "");
    EXPECT_EQ(host.callString("IsHasFeeChanel", "(II)Ljava/lang/String;", {2, 77}), "200,400");
    EXPECT_EQ(host.callInt("getInputKeyboardStatus", "()I", {}), 1);
    EXPECT_TRUE(host.callVoid("startShareActivityNew", "(Ljava/lang/String;II)V", {"text", 3, 0}));

    const auto calls = host.calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[2].args, (JavaArgs{2, 77}));
    EXPECT_EQ(calls[4].name, "startShareActivityNew");
    EXPECT_EQ(calls[4].args, (JavaArgs{"text", 3, 0}));
    for (const auto& call : calls) {
        EXPECT_TRUE(call.found) << call.name;
        EXPECT_TRUE(call.onMainThread) << call.name;
    }
}

TEST(LocalJavaHost, MissingActivityOrMethodIsReportedAndRecordedAsNotFound) {
    struct Case {
        const char* what;
        const char* name;
        const char* signature;
        bool removeIt;
        bool activity;
    };
    const Case cases[] = {
        {"unknown name", "getBatteryLifePercent", "()I", false, true},
        {"wrong signature", "saveAccount", "(I)V", false, true},
        {"removed method", "saveAccount", "(Ljava/lang/String;)V", true, true},
        {"no activity", "saveAccount", "(Ljava/lang/String;)V", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalJavaHost host;
        // The answer is set in every case to show that an answer alone does not make a method
        // callable: the name, the signature and the activity must all be right.
        host.setAnswer(c.name, "7");
        if (c.removeIt) host.removeMethod(c.name);
        host.setActivity(c.activity);
        EXPECT_EQ(host.getActivity(), c.activity);
        EXPECT_FALSE(host.callVoid(c.name, c.signature, {"x"}));
        EXPECT_EQ(host.callInt(c.name, c.signature, {}), std::nullopt);
        // Failed calls are recorded as well, one for each of the two attempts above.
        ASSERT_EQ(host.callsTo(c.name).size(), 2u);
        EXPECT_FALSE(host.callsTo(c.name)[0].found);
    }
    LocalJavaHost host;
    host.removeMethod("getKeybordMove");
    EXPECT_EQ(host.callStringMethod("getKeybordMove"), std::nullopt);
}

TEST(LocalJavaHost, EveryListedMethodIsPresentWithItsSignature) {
    LocalJavaHost host;
    for (const auto& method : platform::hostActivityMethods()) {
        const std::string signature = method.signature;
        const bool present = signature.ends_with(")V")   ? host.callVoid(method.name, signature, {})
                             : signature.ends_with(")I") ? host.callInt(method.name, signature, {}).has_value()
                                                         : host.callString(method.name, signature, {}).has_value();
        EXPECT_TRUE(present) << method.name;
    }
}

TEST(LocalJavaHost, LoadsAnswersFromAKeyValueFile) {
    const testsupport::TempDirectory directory;
    const std::filesystem::path path = directory.path() + "host-data";
    {
        // The block closes the stream, so the text is on disk before the file is loaded.
        std::ofstream out(path);
        // Mixes a comment line, both kinds of line end and a blank line. A value is split off at
        // the first "=", so "2.1=beta" stays whole, and an empty value replaces the old answer.
        out << "# device\r\ngetdataCid=1008\r\n\ngetdataVersionName=2.1=beta\ngetdataModle=\n";
    }
    LocalJavaHost host;
    host.setAnswer("getdataModle", "old");
    EXPECT_TRUE(host.loadAnswers(path.string()));
    EXPECT_EQ(host.callStringMethod("getdataCid"), "1008");
    EXPECT_EQ(host.callStringMethod("getdataVersionName"), "2.1=beta");
    EXPECT_EQ(host.callStringMethod("getdataModle"), "");

    {
        std::ofstream out(path);
        // The line without a separator makes the load fail and stops it there: the answer before
        // it is kept, the one after it is never set.
        out << "getdataImei=123\nno separator\ngetdataImsi=9\n";
    }
    EXPECT_FALSE(host.loadAnswers(path.string()));
    EXPECT_EQ(host.callStringMethod("getdataImei"), "123");
    EXPECT_EQ(host.callStringMethod("getdataImsi"), "");
    std::filesystem::remove(path);
    EXPECT_FALSE(host.loadAnswers(path.string()));
}

TEST(LocalJavaHost, RecordsCallsOffTheMainThreadAndRunsHandlers) {
    LocalJavaHost host;
    int handled = 0;
    host.setHandler("FeeTypeHuafei", [&](const platform::JavaCall& call) {
        EXPECT_EQ(call.args, (JavaArgs{"019", 2, 5}));
        ++handled;
    });
    // The host was made on the test's thread, so this call counts as off the main thread. The join
    // comes before the counter is read.
    std::thread([&] { host.callVoid("FeeTypeHuafei", "(Ljava/lang/String;II)V", {"019", 2, 5}); }).join();
    EXPECT_EQ(handled, 1);
    ASSERT_EQ(host.offMainThreadCalls().size(), 1u);

    // A default thread id matches no running thread, so now even a call from the test's own thread
    // is off the main thread. The old calls are cleared, which leaves exactly one.
    host.setMainThread(std::thread::id());
    host.clearCalls();
    host.callStringMethod("getdataCid");
    EXPECT_EQ(host.offMainThreadCalls().size(), 1u);
}

TEST(JavaHost, CurrentIsALocalHostUntilReplacedAndNullInstallsAFreshOne) {
    auto mine = std::make_shared<LocalJavaHost>();
    platform::JavaHost::setCurrent(mine);
    EXPECT_EQ(platform::JavaHost::current(), mine);
    // Null does not leave the process without a host: a new local one takes its place, which also
    // lets go of this test's own.
    platform::JavaHost::setCurrent(nullptr);
    auto fresh = platform::JavaHost::current();
    EXPECT_NE(fresh, mine);
    EXPECT_NE(dynamic_cast<LocalJavaHost*>(fresh.get()), nullptr);
}
