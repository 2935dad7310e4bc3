#pragma once

#include <optional>
#include <string>
#include <string_view>

// The answer of the version check: an XML document whose root holds entries of seven children,
// read by position (version key, download URL, update type, size, server host and port in the
// login base64 form, update text). Entries with fewer children are skipped; the last full entry
// is the answer.
struct VersionAnswer {
    std::string versionKey;
    std::string downloadUrl;
    int updateType = 0;  // 0 when the text is no decimal number
    std::string host;  // empty (and port 0) when the entry's address is no dotted IPv4 address and port 1-65535
    int port = 0;
    std::string text;
    // Why host and port are empty: which of the two did not decode to what.
    std::string addressProblem;

    // Null when the body is no XML document with a root or holds no full entry; `refusal`, when
    // given, then says which.
    static std::optional<VersionAnswer> parse(std::string_view body, std::string* refusal = nullptr);
};

// The whole text as a decimal number within [low, high].
bool parseDecimal(std::string_view text, long low, long high, long& value);
