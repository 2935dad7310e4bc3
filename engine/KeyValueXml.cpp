/*
 * Reads and writes a string map as a flat XML file. Reading checks the document and its root name
 * before taking entries, and writing builds the whole text in memory before it touches the file.
 */
#include "engine/KeyValueXml.h"

#include <tinyxml2.h>

#include "engine/XmlText.h"

namespace engine {

// The map is emptied first and filled only after the checks pass, so Missing and Malformed both
// leave it empty. A file that exists but cannot be read counts as Malformed.
KeyValueXml::ReadResult KeyValueXml::read(const std::string& path, const char* rootName,
                                          KeyValueMap& values) {
    values.clear();
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) return ReadResult::Missing;
    const std::optional<std::string> content = files->getStringFromFile(path);
    if (!content) return ReadResult::Malformed;

    tinyxml2::XMLDocument document;
    if (document.Parse(content->data(), content->size()) != tinyxml2::XML_SUCCESS) return ReadResult::Malformed;
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::string(root->Name()) != rootName) return ReadResult::Malformed;
    for (const tinyxml2::XMLElement* entry = root->FirstChildElement("entry"); entry;
         entry = entry->NextSiblingElement("entry")) {
        const char* key = entry->Attribute("key");
        // Entries without a key are skipped; a repeated key keeps its last value.
        if (!key || !*key) continue;
        const char* text = entry->GetText();
        // GetText gives null for an empty element, which is how an empty value comes back.
        values[key] = text ? text : "";
    }
    return ReadResult::Loaded;
}

bool KeyValueXml::write(const std::string& path, const char* rootName, const KeyValueMap& values,
                        FileAccess access) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<";
    text += rootName;
    text += ">\n";
    for (const auto& [key, value] : values) {
        const std::optional<std::string> escapedKey = escapedXmlText(key);
        const std::optional<std::string> escapedValue = escapedXmlText(value);
        // Returning here leaves any existing file as it was.
        if (!escapedKey || !escapedValue) return false;
        text += "    <entry key=\"" + *escapedKey + "\">" + *escapedValue + "</entry>\n";
    }
    text += "</";
    text += rootName;
    text += ">\n";
    return FileUtils::getInstance()->writeFile(path, text, access);
}

}  // namespace engine
