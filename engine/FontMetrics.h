#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The text metric of the headless engine, the same for every font name:
//   - a character of one byte (ASCII) advances 0.5 x the font size;
//   - any other character (a UTF-8 sequence: Chinese and every other script) advances 1 x the
//     font size; a byte that starts no valid sequence counts as one such character;
//   - a line is 1.25 x the font size high.
// Wrapping inside a width: lines break at '\n'; a line that is too wide breaks after the last
// space that fits (the spaces at the break are dropped) or else between two characters, and
// a non-ASCII character may start a new line anywhere; every line holds at least one character.
class FontMetrics {
public:
    static constexpr float kAsciiAdvance = 0.5f;
    static constexpr float kWideAdvance = 1.0f;
    static constexpr float kLineHeight = 1.25f;

    static float lineHeight(float fontSize) { return fontSize * kLineHeight; }
    // The width of text on one line ('\n' counts as nothing).
    static float textWidth(std::string_view utf8, float fontSize);
    // The lines of the text; maxWidth <= 0 breaks at '\n' only.
    static std::vector<std::string> wrap(std::string_view utf8, float fontSize, float maxWidth);

    // The byte length of the UTF-8 character that starts at text[index] (1 for a broken one).
    static std::size_t characterLength(std::string_view text, std::size_t index);
    // The number of characters.
    static std::size_t characterCount(std::string_view utf8);
    // The text without its last character.
    static std::string_view withoutLastCharacter(std::string_view utf8);
};

}  // namespace engine
