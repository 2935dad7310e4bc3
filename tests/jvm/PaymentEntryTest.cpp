/*
 * Sends a payment result from a host thread through the entry that ShoppingFeelogic installs and
 * checks its two stages. The order must be in precharge.plist as soon as the report returns, while
 * fee.log may appear after the main loop has stepped. The writable path points at a temporary
 * directory, so the files start out absent and are removed afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "JvmSuite.h"
#include "core/JavaCallbacks.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "shop/ShoppingFeelogic.h"

namespace {

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PaymentEntry : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pdk-jvm-XXXXXX").string();
        // mkdtemp replaces the Xs inside the buffer it is given, so the real directory name can be
        // read from pattern after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
        engine::Director::reset();
        engine::Director::getInstance();
        engine::FileUtils::getInstance()->setWritablePath(directory.string());
        ShoppingFeelogic::installPaymentEntry();
    }
    void TearDown() override {
        JavaCallbacks::clearHandlers();
        ShoppingFeelogic::RemoveObject();
        ShoppingFeelogic::removepreinfoQueue();
        engine::FileUtils::resetInstance();
        engine::Director::reset();
        std::filesystem::remove_all(directory);
    }

    std::filesystem::path directory;
};

}  // namespace

TEST_F(PaymentEntry, TheOrderIsInTheFileWhenTheJavaThreadReturnsAndLoggedOnceTheMainThreadRan) {
    jvm::reportFromHostThread("callBackC2", {"0", "J77", "20", "000", "ingots", "c3", "41"}, {6, 100, 600, 0});
    const auto root = engine::PropertyList::readFile((directory / "precharge.plist").string());
    ASSERT_TRUE(root);
    ASSERT_NE(root->find("J77"), nullptr);
    // The order id is the key of the entry. Its first item is the sixth reported text and its
    // tenth item the seventh.
    EXPECT_EQ(root->find("J77")->item(0)->text(), "c3");
    EXPECT_EQ(root->find("J77")->item(9)->text(), "41");
    EXPECT_FALSE(std::filesystem::exists(directory / "fee.log"));

    // Ten steps at most. If the log never appears, readText returns an empty text for the file it
    // cannot open and the search below fails.
    for (int i = 0; i < 10 && !std::filesystem::exists(directory / "fee.log"); ++i)
        engine::Director::getInstance()->mainLoopStep();
    EXPECT_NE(readText(directory / "fee.log").find("0||J77||20||ingots||"), std::string::npos);
    EXPECT_EQ(ShoppingFeelogic::GetFeeObject()->goods_id, "000");
}
