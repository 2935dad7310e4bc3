// Every narrow string literal of the game is compiled to GBK; each must come back unchanged
// through Util::a2u, or the screens would show empty text.
#include "core/Util.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Literal {
    int line;
    std::string text;  // as written in the UTF-8 source, escapes untouched
};

bool isIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The narrow string literals of a source text (plain and raw; comments, character literals
// and prefixed literals are skipped).
std::vector<Literal> narrowLiterals(const std::string& source) {
    std::vector<Literal> found;
    int line = 1;
    std::size_t i = 0;
    auto advanceTo = [&](std::size_t end) {
        for (; i < end && i < source.size(); ++i) {
            if (source[i] == '\n') ++line;
        }
    };
    while (i < source.size()) {
        const char c = source[i];
        if (source.compare(i, 2, "//") == 0) {
            advanceTo(source.find('\n', i));
        } else if (source.compare(i, 2, "/*") == 0) {
            const std::size_t end = source.find("*/", i + 2);
            advanceTo(end == std::string::npos ? source.size() : end + 2);
        } else if (c == '\'' || c == '"') {
            // Prefix letters right before the quote: R for raw, u8/u/U/L for other character sets.
            std::size_t p = i;
            while (p > 0 && isIdentifierChar(source[p - 1])) --p;
            const std::string prefix = source.substr(p, i - p);
            const int startLine = line;
            const bool characterPrefix = prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L";
            if (c == '\'' && !characterPrefix) {  // a digit separator
                advanceTo(i + 1);
                continue;
            }
            if (c == '"' && (prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR")) {
                const std::size_t open = source.find('(', i);
                const std::string closing = ")" + source.substr(i + 1, open - i - 1) + "\"";
                const std::size_t end = source.find(closing, open);
                if (prefix == "R") found.push_back({startLine, source.substr(open + 1, end - open - 1)});
                advanceTo(end == std::string::npos ? source.size() : end + closing.size());
                continue;
            }
            std::size_t end = i + 1;
            while (end < source.size() && source[end] != c && source[end] != '\n') {
                end += source[end] == '\\' ? 2 : 1;
            }
            if (c == '"' && !(characterPrefix && !prefix.empty())) found.push_back({startLine, source.substr(i + 1, end - i - 1)});
            advanceTo(end + 1);
        } else {
            advanceTo(i + 1);
        }
    }
    return found;
}

// What the compiler does with -fexec-charset=GBK; empty when the text has no GBK form.
std::string toGbk(const std::string& utf8) {
    iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* o = out.data();
    std::size_t outLeft = out.size();
    const std::size_t rc = iconv(converter, &in, &inLeft, &o, &outLeft);
    iconv_close(converter);
    if (rc == static_cast<std::size_t>(-1)) return {};
    out.resize(out.size() - outLeft);
    return out;
}

bool hasNonAscii(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

// "file:line: text" for every literal that does not convert back.
std::vector<std::string> unconvertible(const std::string& name, const std::string& source) {
    std::vector<std::string> faults;
    for (const Literal& literal : narrowLiterals(source)) {
        if (hasNonAscii(literal.text) && Util::a2u(toGbk(literal.text)) != literal.text) {
            faults.push_back(name + ":" + std::to_string(literal.line) + ": " + literal.text);
        }
    }
    return faults;
}

TEST(GameLiterals, ScannerFindsNarrowLiteralsOnly) {
    const std::string source =
        "// \"注释\"\n"
        "/* \"块\n注释\" */\n"
        "auto a = \"跑得快%d\"; char q = '\"';\n"
        "auto b = \"say \\\"镕\\\"\";\n"
        "auto r = R\"x(原\"样)x\";\n"
        "auto w = u8\"宽\"; auto l = L\"宽\";\n";
    const std::vector<Literal> literals = narrowLiterals(source);
    ASSERT_EQ(literals.size(), 3u);
    EXPECT_EQ(literals[0].text, "跑得快%d");
    EXPECT_EQ(literals[0].line, 4);
    EXPECT_EQ(literals[1].text, "say \\\"镕\\\"");
    EXPECT_EQ(literals[2].text, "原\"样");
    // 镕 is GBK but not GB2312: the fault this suite exists to catch.
    const std::vector<std::string> faults = unconvertible("sample.cpp", source);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind("sample.cpp:5: ", 0), 0u);
}

TEST(GameLiterals, EveryGameLiteralConvertsWithA2u) {
    namespace fs = std::filesystem;
    int checked = 0;
    std::vector<std::string> faults;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PDK_CLASSES_DIR)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const Literal& literal : narrowLiterals(source)) checked += hasNonAscii(literal.text) ? 1 : 0;
        const std::vector<std::string> found = unconvertible(entry.path().string(), source);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_GT(checked, 20);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
