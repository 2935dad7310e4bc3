/*
 * Checks how VersionAnswer::parse reads the XML of a version check: which item wins, when there is
 * no result at all, and which fields fall back when a value is unusable. The bodies are put
 * together from entry(), which encodes host and port in Base64 as the parser expects them.
 */
#include "account/VersionAnswer.h"

#include <gtest/gtest.h>

#include "core/LoginBase64.h"

namespace {

std::string b64(const std::string& text) {
    std::string out;
    base64_encode(text.data(), static_cast<int>(text.size()), out);
    return out;
}

// Only type, host and port vary; the other fields are fixed, so the tests can compare them with
// constants.
std::string entry(const std::string& type, const std::string& host, const std::string& port) {
    return "<item><verkey>k38</verkey><url>http://d.example/a.apk</url><type>" + type + "</type><size>9</size><ip>" +
           b64(host) + "</ip><port>" + b64(port) + "</port><text>新版本</text></item>";
}

// The item in the middle lacks the fields and is passed over, and the last full one wins over the
// first. Its type "x" is no number and gives 0, and 65535 is the highest port there is.
TEST(VersionAnswerTest, TheLastFullEntryGivesEveryField) {
    const std::optional<VersionAnswer> answer = VersionAnswer::parse(
        "<root>" + entry("1", "10.0.0.1", "7000") + "<item><a/></item>" + entry("x", "10.0.0.2", "65535") + "</root>");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->versionKey, "k38");
    EXPECT_EQ(answer->downloadUrl, "http://d.example/a.apk");
    EXPECT_EQ(answer->updateType, 0);
    EXPECT_EQ(answer->host, "10.0.0.2");
    EXPECT_EQ(answer->port, 65535);
    EXPECT_EQ(answer->text, "新版本");
}

TEST(VersionAnswerTest, AnswersWithoutAFullEntryGiveNothing) {
    const std::string bodies[] = {"", "<root>", "<root></root>", "<root><item><a/></item></root>"};
    for (const std::string& body : bodies) EXPECT_FALSE(VersionAnswer::parse(body).has_value()) << body;
}

TEST(VersionAnswerTest, AnUnusableServerAddressIsLeftEmptyAndTheRestKept) {
    const struct {
        std::string host, port;
    } cases[] = {{"host.example", "7000"}, {"10.0.0.1", "0"}, {"10.0.0.1", "7000x"}, {"10.0.0.1", "70000"}};
    for (const auto& c : cases) {
        const auto answer = VersionAnswer::parse("<root>" + entry("3", c.host, c.port) + "</root>");
        ASSERT_TRUE(answer.has_value()) << c.host << ":" << c.port;
        EXPECT_EQ(answer->host, "") << c.host << ":" << c.port;
        EXPECT_EQ(answer->port, 0);
        EXPECT_EQ(answer->updateType, 3);
        EXPECT_EQ(answer->text, "新版本");
    }
}

}  // namespace
