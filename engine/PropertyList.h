#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/PlistValue.h"

namespace engine {

// XML property-list files: <plist version="1.0"> around one value; dictionaries as <dict> with
// <key> and value pairs, arrays, <string>, <integer>, <real>, <true/> and <false/>. Text is
// escaped on writing so that it reads back byte for byte; a text with a NUL byte cannot be
// written. A file with any other element, or a number that does not read, is malformed: logged,
// and no value is returned.
class PropertyList {
public:
    // `path`: an absolute path or a packaged resource name.
    static std::optional<PlistValue> readFile(const std::string& path);
    static std::optional<PlistValue> parse(std::string_view xml);
    // Null when a text holds a NUL byte.
    static std::optional<std::string> serialize(const PlistValue& root);
    // Writes an absolute path atomically; false (logged) when the value cannot be serialized.
    static bool writeFile(const std::string& path, const PlistValue& root);

    // "{x,y}" (also used for sizes "{w,h}") -> {x, y}.
    static std::optional<std::array<float, 2>> parsePair(std::string_view text);
    // "{{x,y},{w,h}}" -> {x, y, w, h}.
    static std::optional<std::array<float, 4>> parseRect(std::string_view text);
};

}  // namespace engine
