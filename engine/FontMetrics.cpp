/*
 * Measures and wraps UTF-8 text by a fixed advance per character, with no font data involved.
 * characterLength is the only decoder: counting, trimming, measuring and wrapping all step through
 * the bytes with it, so they agree on where a character starts even in broken input. wrap splits
 * the text at '\n' and gives each non-empty piece to wrapLine, which cuts it greedily from the
 * front. Nothing here keeps state between calls.
 */
#include "engine/FontMetrics.h"

namespace engine {

// `index` must be below text.size(), because the lead byte is read unchecked.
std::size_t FontMetrics::characterLength(std::string_view text, std::size_t index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = 1;
    // 0xC0 and 0xC1 could only start overlong forms, so they stay at length 1, as do stray
    // continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // A sequence cut off by the end of the text counts as one byte, so a caller adding the result
    // to its index never steps past the end.
    if (index + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[index + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

std::size_t FontMetrics::characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); i += characterLength(utf8, i)) ++count;
    return count;
}

std::string_view FontMetrics::withoutLastCharacter(std::string_view utf8) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < utf8.size(); i += characterLength(utf8, i)) last = i;
    return utf8.substr(0, last);
}

namespace {
float advanceOf(std::string_view character, float fontSize) {
    if (character == "\n") return 0;
    const bool ascii = character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80;
    return fontSize * (ascii ? FontMetrics::kAsciiAdvance : FontMetrics::kWideAdvance);
}

// Each pass emits one line and removes it from the front. With fontSize 10 and maxWidth 20, "ab
// cdef" stops at 'd' (25 > 20); the last space was at 2, so "ab" goes out and "cdef" is left for
// the next pass.
void wrapLine(std::string_view line, float fontSize, float maxWidth, std::vector<std::string>& out) {
    while (!line.empty()) {
        float width = 0;
        std::size_t end = 0;           // bytes that fit
        std::size_t lastBreak = 0;     // where the line may end: at the last space, after a wide character
        std::size_t resumeAt = 0;      // where the next line starts after that break
        while (end < line.size()) {
            const std::size_t length = FontMetrics::characterLength(line, end);
            const std::string_view character = line.substr(end, length);
            const float advance = advanceOf(character, fontSize);
            // The first character is taken even when it is wider than maxWidth; without `end > 0`
            // such a character would never be consumed and the outer loop would not end.
            if (end > 0 && width + advance > maxWidth) break;
            width += advance;
            if (character == " ") {
                lastBreak = end;
                resumeAt = end + 1;
            } else if (length > 1 || static_cast<unsigned char>(character[0]) >= 0x80) {
                lastBreak = resumeAt = end + length;  // a line may end after a wide character
            }
            end += length;
        }
        if (end == line.size()) {
            out.emplace_back(line);
            return;
        }
        // The character at `end` does not fit; it may itself be a break.
        const std::size_t next = FontMetrics::characterLength(line, end);
        const std::string_view breaking = line.substr(end, next);
        std::size_t cut = end;
        std::size_t resume = end;
        if (breaking == " ") {
            // Everything before this space fits, so the cut stays at `end` and only the space is
            // skipped.
            resume = end + 1;
        } else if (next == 1 && static_cast<unsigned char>(breaking[0]) < 0x80 && lastBreak > 0) {
            cut = lastBreak;
            resume = resumeAt;
        }
        std::string_view head = line.substr(0, cut);
        while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
        out.emplace_back(head);
        line.remove_prefix(resume);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    }
}
}  // namespace

float FontMetrics::textWidth(std::string_view utf8, float fontSize) {
    float width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = characterLength(utf8, i);
        width += advanceOf(utf8.substr(i, length), fontSize);
        i += length;
    }
    return width;
}

std::vector<std::string> FontMetrics::wrap(std::string_view utf8, float fontSize, float maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = utf8.find('\n', start);
        const std::string_view line = utf8.substr(start, newline == std::string_view::npos ? std::string_view::npos
                                                                                          : newline - start);
        // wrapLine emits nothing for an empty line, so it is added here: "a\n\nb" gives three
        // lines and "" gives one.
        if (maxWidth <= 0 || line.empty())
            lines.emplace_back(line);
        else
            wrapLine(line, fontSize, maxWidth, lines);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

}  // namespace engine
