#include "core/LoginBase64.h"
#include "core/NetGameHelp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr const char* kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A standard base64 text written in this build's alphabet.
std::string inVariant(const std::string& standard) {
    std::string text;
    for (const char c : standard) {
        const char* at = std::strchr(kStandard, c);
        text += (c == '=' || at == nullptr) ? c : PDK_BASE64_ALPHABET[at - kStandard];
    }
    return text;
}

std::string encode(const std::string& bytes) {
    std::string out = "stale";
    const int length = base64_encode(bytes.data(), static_cast<int>(bytes.size()), out);
    EXPECT_EQ(length, static_cast<int>(out.size()));
    return out;
}

TEST(LoginBase64, EncodesGroupsWithPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {std::string("\0\xFF\x10", 3), "AP8Q"},
    };
    for (const auto& [bytes, standard] : cases) {
        EXPECT_EQ(encode(bytes), inVariant(standard)) << standard;
    }
    std::string out;
    EXPECT_EQ(base64_encode(nullptr, 3, out), -1);
    EXPECT_EQ(base64_encode("a", -1, out), -1);
}

TEST(LoginBase64, DecodesWhatItEncodes) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    for (std::size_t size : {0u, 1u, 2u, 3u, 100u, 256u}) {
        const std::string text = encode(bytes.substr(0, size));
        unsigned char out[300];
        ASSERT_EQ(base64_decode(text.c_str(), out, sizeof out), static_cast<int>(size));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), size), bytes.substr(0, size));
        EXPECT_EQ(out[size], 0);
    }
}

TEST(LoginBase64, TokenDecodeRejectsBadGroups) {
    const std::string a = inVariant("A");
    EXPECT_EQ(token_decode(inVariant("AAAB").c_str()), 1);
    EXPECT_EQ(token_decode(inVariant("AA==").c_str()) >> 24, 2);
    EXPECT_EQ(token_decode((a + a + a).c_str()), -1);             // shorter than four
    EXPECT_EQ(token_decode((a + "===").c_str()), -1);             // three pads
    EXPECT_EQ(token_decode((a + a + "=" + a).c_str()), -1);       // a character after a pad
    EXPECT_EQ(token_decode((a + a + a + "*").c_str()), -1);       // outside the alphabet
}

TEST(LoginBase64, DecodeStopsOrFailsAsTheTextSays) {
    unsigned char out[32];
    // Ends without error at a group that starts outside the alphabet.
    EXPECT_EQ(base64_decode((inVariant("Zm9v") + "*junk").c_str(), out, sizeof out), 3);
    EXPECT_STREQ(reinterpret_cast<char*>(out), "foo");
    // An invalid group fails the whole decoding; what came before stays, terminated.
    EXPECT_EQ(base64_decode((inVariant("Zm9v") + inVariant("A") + "===").c_str(), out, sizeof out), -1);
    EXPECT_STREQ(reinterpret_cast<char*>(out), "foo");
    EXPECT_EQ(base64_decode((inVariant("Zm9vYm") + "=" + inVariant("A")).c_str(), out, sizeof out), -1);
    EXPECT_EQ(base64_decode(inVariant("Zm9vY").c_str(), out, sizeof out), -1);  // a short last group
    EXPECT_EQ(base64_decode("", out, sizeof out), 0);
    EXPECT_EQ(base64_decode("", nullptr, 4), -1);
}

TEST(LoginBase64, DecodeFillsAnExactBufferAndFailsWhenTheBytesDoNotFit) {
    struct Case {
        std::string bytes;
        int capacity;
        int result;
        bool terminated;  // a zero follows the bytes
    };
    const std::string host = "192.168.100.200";  // 15 bytes, 20 characters
    const Case cases[] = {
        {host, 15, 15, false},  // three bytes per four characters, no room for a terminator
        {host, 16, 15, true},
        {host, 14, -1, false},
        {"fo", 2, 2, false},    // a padded last group
        {"fo", 1, -1, false},
        {"", 0, 0, false},
    };
    for (const Case& c : cases) {
        unsigned char field[32];
        std::memset(field, 0x7E, sizeof field);
        EXPECT_EQ(base64_decode(encode(c.bytes).c_str(), field, c.capacity), c.result) << c.bytes << " " << c.capacity;
        const std::size_t written = std::min(c.bytes.size(), static_cast<std::size_t>(c.capacity));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(field), written), c.bytes.substr(0, written)) << c.capacity;
        EXPECT_EQ(field[written], c.terminated ? 0 : 0x7E) << "nothing beyond the capacity, " << c.capacity;
    }
}

TEST(LoginBase64, LoginFormKeepsTheFirstCharactersOfThePaddedEncoding) {
    const std::string name15 = "abcdefghijklmno";
    const std::string form = NetGameHelp::myGameDecodeBase64(name15);
    // L = 15 * 4 / 3 + 4 = 24 characters of the encoding of the name and nine zero bytes.
    ASSERT_EQ(form.size(), 24u);
    EXPECT_EQ(form, encode(name15 + std::string(9, '\0')).substr(0, 24));

    const std::string password = "abc123";  // L = 12
    EXPECT_EQ(NetGameHelp::myGameDecodeBase64(password), encode(password + std::string(6, '\0')).substr(0, 12));
    EXPECT_EQ(NetGameHelp::myGameDecodeBase64("").size(), 4u);
    // A text too long for the 32-byte field keeps 31 characters.
    EXPECT_EQ(NetGameHelp::myGameDecodeBase64(std::string(40, 'x')).size(), 31u);
}

}  // namespace
