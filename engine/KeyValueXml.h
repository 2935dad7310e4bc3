#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/FileUtils.h"

namespace engine {

using KeyValueMap = std::map<std::string, std::string, std::less<>>;

// The file format shared by the settings and credential stores:
//   <root><entry key="name">value</entry>...</root>
// Keys and values are escaped so that they read back byte for byte; write() refuses (false) a
// key or value with a NUL byte.
class KeyValueXml {
public:
    enum class ReadResult { Loaded, Missing, Malformed };

    // False for text with a NUL byte, which the file cannot hold.
    static bool storable(std::string_view text) { return text.find('\0') == std::string_view::npos; }

    static ReadResult read(const std::string& path, const char* rootName, KeyValueMap& values);
    static bool write(const std::string& path, const char* rootName, const KeyValueMap& values,
                      FileAccess access);
};

}  // namespace engine
