/*
 * Turns property-list XML into a PlistValue tree and back, and reads the braced number texts used
 * for points, sizes and rectangles. Reading parses the text with tinyxml2, then readValue and
 * readDictionary call each other down the tree; a null from any level travels straight up, so one
 * bad element rejects the whole document. Writing runs the other way: writeValue appends to a
 * single string, and its false makes serialize discard that string. Nothing is kept between calls.
 */
#include "engine/PropertyList.h"

#include <charconv>
#include <cstring>
#include <tinyxml2.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/XmlText.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

const char* textOf(const XMLElement& element) {
    // GetText gives null for an element without text, such as an empty string element, which
    // counts as an empty text.
    const char* text = element.GetText();
    return text ? text : "";
}

std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <typename Number>
bool readNumber(std::string_view text, Number& out) {
    text = trimmed(text);
    // from_chars takes neither leading blanks nor a plus sign, so both go first: " +7 " reads as
    // 7. The number must then use up the whole text, which rejects "12px", an empty text, and
    // "1.5" for an integer. A value too large for Number comes back as an error.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && next == text.data() + text.size();
}

std::optional<PlistValue> readValue(const XMLElement& element);

std::optional<PlistValue> readDictionary(const XMLElement& element) {
    PlistValue dictionary = PlistValue::dictionary();
    for (const XMLElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        // Children must alternate key and value. The body moves `child` on to the value and the
        // loop header then steps to the next key, so a key without a value or two values in a row
        // give null.
        if (std::strcmp(child->Name(), "key") != 0) return std::nullopt;
        const XMLElement* valueElement = child->NextSiblingElement();
        if (!valueElement) return std::nullopt;
        std::optional<PlistValue> value = readValue(*valueElement);
        if (!value) return std::nullopt;
        // A repeated key keeps its first place and takes the last value, as set replaces in place.
        dictionary.set(textOf(*child), std::move(*value));
        child = valueElement;
    }
    return dictionary;
}

std::optional<PlistValue> readValue(const XMLElement& element) {
    const std::string_view name = element.Name();
    if (name == "dict") return readDictionary(element);
    if (name == "array") {
        PlistValue array = PlistValue::array();
        for (const XMLElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            std::optional<PlistValue> value = readValue(*child);
            if (!value) return std::nullopt;
            array.append(std::move(*value));
        }
        return array;
    }
    if (name == "string") return PlistValue::string(textOf(element));
    if (name == "integer") {
        std::int64_t number = 0;
        if (!readNumber(textOf(element), number)) return std::nullopt;
        return PlistValue::integer(number);
    }
    if (name == "real") {
        double number = 0;
        if (!readNumber(textOf(element), number)) return std::nullopt;
        return PlistValue::real(number);
    }
    if (name == "true") return PlistValue::boolean(true);
    if (name == "false") return PlistValue::boolean(false);
    return std::nullopt;
}

template <typename Number>
std::string numberText(Number value) {
    // to_chars writes the shortest text that from_chars turns back into the same number, such as
    // 0.1, and ignores the locale. 64 characters hold any 64-bit integer or double in that form.
    char buffer[64];
    const auto [next, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, next) : std::string("0");
}

// Appends the value's element, one line per element, indented by depth; false for text with a
// NUL byte.
bool writeValue(std::string& out, const PlistValue& value, int depth) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    const auto textElement = [&](const char* name, std::string_view text) {
        const std::optional<std::string> escaped = escapedXmlText(text);
        // A false leaves `out` with the lines already added, so it is up to the caller to drop it.
        if (!escaped) return false;
        out += indent + "<" + name + ">" + *escaped + "</" + name + ">\n";
        return true;
    };
    switch (value.type()) {
        case PlistValue::Type::Dictionary:
            out += indent + "<dict>\n";
            for (std::size_t i = 0; i < value.size(); ++i) {
                // keys() and item() share an index, so the pair at i is written together and the
                // order is kept.
                const std::optional<std::string> key = escapedXmlText(value.keys()[i]);
                if (!key) return false;
                out += indent + "  <key>" + *key + "</key>\n";
                if (!writeValue(out, *value.item(i), depth + 1)) return false;
            }
            out += indent + "</dict>\n";
            return true;
        case PlistValue::Type::Array:
            out += indent + "<array>\n";
            for (std::size_t i = 0; i < value.size(); ++i)
                if (!writeValue(out, *value.item(i), depth + 1)) return false;
            out += indent + "</array>\n";
            return true;
        case PlistValue::Type::String: return textElement("string", value.text());
        case PlistValue::Type::Integer: return textElement("integer", numberText(value.integerValue()));
        case PlistValue::Type::Real: return textElement("real", numberText(value.realValue()));
        case PlistValue::Type::Bool: out += indent + (value.boolValue() ? "<true/>\n" : "<false/>\n"); return true;
    }
    return false;
}

// Reads "{a,b,...}" at the start of `text` into numbers; the rest of the text after '}' stays.
bool readBracedNumbers(std::string_view& text, float* out, int count) {
    // For a count of 2 the first number ends at ',' and the second at '}': "{3, 4},{5,6}" gives 3
    // and 4 and leaves ",{5,6}". On failure `text` and `out` may be partly used, so callers give
    // up at once.
    text = trimmed(text);
    if (text.empty() || text.front() != '{') return false;
    text.remove_prefix(1);
    for (int i = 0; i < count; ++i) {
        const char separator = i + 1 < count ? ',' : '}';
        const size_t end = text.find(separator);
        if (end == std::string_view::npos || !readNumber(text.substr(0, end), out[i])) return false;
        text.remove_prefix(end + 1);
    }
    return true;
}

}  // namespace

std::optional<PlistValue> PropertyList::parse(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const XMLElement* root = document.RootElement();
    if (!root || std::strcmp(root->Name(), "plist") != 0 || !root->FirstChildElement()) return std::nullopt;
    // The root holds exactly one value, so a second child is refused instead of ignored.
    if (root->FirstChildElement()->NextSiblingElement()) return std::nullopt;
    return readValue(*root->FirstChildElement());
}

std::optional<PlistValue> PropertyList::readFile(const std::string& path) {
    const std::optional<std::string> content = FileUtils::getInstance()->getStringFromFile(path);
    // A file that cannot be read gives null without a message from here; only a parse failure is
    // logged below.
    if (!content) return std::nullopt;
    std::optional<PlistValue> value = parse(*content);
    if (!value) log("PropertyList: %s is malformed", path.c_str());
    return value;
}

std::optional<std::string> PropertyList::serialize(const PlistValue& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    if (!writeValue(out, root, 0)) return std::nullopt;
    out += "</plist>\n";
    return out;
}

bool PropertyList::writeFile(const std::string& path, const PlistValue& root) {
    // Serialized in full before the file is touched, so a value that cannot be written leaves an
    // existing file as it was.
    const std::optional<std::string> text = serialize(root);
    if (!text) {
        log("PropertyList: %s not written: a text holds a NUL byte, which the file cannot keep", path.c_str());
        return false;
    }
    return FileUtils::getInstance()->writeFile(path, *text);
}

std::optional<std::array<float, 2>> PropertyList::parsePair(std::string_view text) {
    std::array<float, 2> pair{};
    // readBracedNumbers leaves what follows the brace, so the second test refuses "{1,2}x" but
    // allows trailing blanks.
    if (!readBracedNumbers(text, pair.data(), 2) || !trimmed(text).empty()) return std::nullopt;
    return pair;
}

std::optional<std::array<float, 4>> PropertyList::parseRect(std::string_view text) {
    text = trimmed(text);
    if (text.empty() || text.front() != '{') return std::nullopt;
    // Peels the text from the left. "{{1,2},{3,4}}" loses its outer brace, gives 1 and 2, loses
    // the comma, gives 3 and 4 for the second half of `rect`, and must then end with one '}' and
    // blanks at most.
    text.remove_prefix(1);
    std::array<float, 4> rect{};
    if (!readBracedNumbers(text, rect.data(), 2)) return std::nullopt;
    text = trimmed(text);
    if (text.empty() || text.front() != ',') return std::nullopt;
    text.remove_prefix(1);
    if (!readBracedNumbers(text, rect.data() + 2, 2)) return std::nullopt;
    text = trimmed(text);
    if (text.empty() || text.front() != '}' || !trimmed(text.substr(1)).empty()) return std::nullopt;
    return rect;
}

}  // namespace engine
