/*
 * Makes one pass over the bytes, choosing for each a named entity, a numeric reference or a plain
 * copy.
 */
#include "engine/XmlText.h"

namespace engine {

namespace {

void appendReference(std::string& out, unsigned char c) {
    out += "&#";
    out += std::to_string(c);
    out += ';';
}

}  // namespace

std::optional<std::string> escapedXmlText(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    // The parser skips these before a node.
    const bool onlySpace = text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        // A space and a line feed alone become &#32;&#10;, while empty text skips the loop and
        // returns as an empty string.
        if (onlySpace) {
            appendReference(out, byte);
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"') {
            out += "&quot;";
        } else if (byte < 0x20 && c != '\t' && c != '\n') {
            appendReference(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
