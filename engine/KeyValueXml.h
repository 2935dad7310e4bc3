#pragma once

#include <map>
#include <string>

#include "engine/FileUtils.h"

namespace engine {

using KeyValueMap = std::map<std::string, std::string, std::less<>>;

// The file format shared by the settings and credential stores:
//   <root><entry key="name">value</entry>...</root>
// Keys and values are escaped by the XML writer.
class KeyValueXml {
public:
    enum class ReadResult { Loaded, Missing, Malformed };

    static ReadResult read(const std::string& path, const char* rootName, KeyValueMap& values);
    static bool write(const std::string& path, const char* rootName, const KeyValueMap& values,
                      FileAccess access);
};

}  // namespace engine
