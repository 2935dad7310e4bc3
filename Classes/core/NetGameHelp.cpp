#include "core/NetGameHelp.h"

#include "core/LoginBase64.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <cmath>
#include <optional>
#include <sstream>

namespace {

constexpr int kLoginFieldMaxCharacters = 31;

std::string_view untilTerminator(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

bool isContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// Bytes a UTF-8 sequence announces by its lead byte; stray bytes count as one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xC0 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    return 1;
}

// Lines of a packaged text file, without their line ends; nullopt when it cannot be read.
std::optional<std::vector<std::string>> packagedLines(const std::string& name) {
    const auto content = engine::FileUtils::getInstance()->getStringFromFile(name);
    if (!content) {
        engine::log("sql open failed!%d", 222);
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream stream(*content);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

bool beginsWithEnd(const std::string& line) {
    return line.compare(0, 3, "end") == 0;
}

}  // namespace

int NetGameHelp::my_strlen_utf8_c(std::string_view text) {
    int count = 0;
    for (const char c : untilTerminator(text)) {
        if (!isContinuation(static_cast<unsigned char>(c))) {
            ++count;
        }
    }
    return count;
}

int NetGameHelp::checkTheHanZi(std::string_view text) {
    for (const char c : untilTerminator(text)) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return 1;
        }
    }
    return 0;
}

std::string NetGameHelp::getCharLegth(std::string_view text, int n) {
    text = untilTerminator(text);
    std::size_t end = 0;
    for (int count = 0; count < n && end < text.size(); ++count) {
        const std::size_t expected = sequenceLength(static_cast<unsigned char>(text[end]));
        ++end;
        for (std::size_t k = 1; k < expected && end < text.size() &&
                                isContinuation(static_cast<unsigned char>(text[end]));
             ++k) {
            ++end;
        }
    }
    return std::string(text.substr(0, end));
}

std::string NetGameHelp::getcoinFormat(long long value) {
    if (value > 9999999) {
        return std::to_string(value / 10000) + "W";
    }
    return std::to_string(value);
}

double NetGameHelp::carry(double x) {
    return std::trunc(x * 100) / 100;
}

void NetGameHelp::readContentWithLine(std::vector<std::string>& lines, const std::string& name) {
    const auto fileLines = packagedLines(name);
    if (!fileLines) {
        return;
    }
    for (const std::string& line : *fileLines) {
        lines.push_back(line);
        if (beginsWithEnd(line)) {
            break;
        }
    }
}

std::string NetGameHelp::readContentFromFile(const std::string& name) {
    std::string text;
    const auto fileLines = packagedLines(name);
    if (!fileLines) {
        return text;
    }
    for (const std::string& line : *fileLines) {
        if (beginsWithEnd(line)) {
            break;
        }
        text += "\n" + line;
    }
    return text;
}

std::string NetGameHelp::myGameDecodeBase64(std::string_view text) {
    text = untilTerminator(text);
    const std::size_t padded = text.size() * 4 / 3 + 4;
    std::string input(text);
    input.resize(padded, '\0');
    std::string encoded;
    base64_encode(input.data(), static_cast<int>(input.size()), encoded);
    const std::size_t keep = std::min<std::size_t>(padded, kLoginFieldMaxCharacters);
    return encoded.substr(0, keep);
}
