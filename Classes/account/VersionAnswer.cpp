/*
 * Turns the body of the version check into its last full entry, or into a reason for refusing it.
 * parse collects the child texts of each entry under the root and hands full sets to readEntry,
 * which converts them by position. A bad server address does not refuse the entry, so a caller
 * that needs host and port must look at addressProblem first.
 */
#include "account/VersionAnswer.h"

#include "core/LoginBase64.h"
#include "core/NetDataManagement.h"

#include <arpa/inet.h>
#include <tinyxml2.h>

#include <array>
#include <charconv>

namespace {

constexpr int kEntryFields = 7;

// Dotted IPv4 text: four decimal parts 0-255.
bool isDottedIPv4(const char* text) {
    in_addr address{};
    return inet_pton(AF_INET, text, &address) == 1;
}

std::string elementText(const tinyxml2::XMLElement* element) {
    const char* text = element->GetText();
    // GetText is null for an empty element; the empty string keeps the later fields in their
    // positions.
    return text ? std::string(text) : std::string();
}

// The entry from its seven children. The server address stays empty (host "", port 0) when it
// does not decode to a dotted IPv4 address and a port 1-65535: only the caller knows whether it
// needs one.
VersionAnswer readEntry(const std::array<std::string, kEntryFields>& fields) {
    VersionAnswer entry;
    long type = 0;
    entry.versionKey = fields[0];
    entry.downloadUrl = fields[1];
    // The bounds keep the parsed long within int, so the cast loses nothing.
    entry.updateType = parseDecimal(fields[2], -2147483647L, 2147483647L, type) ? static_cast<int>(type) : 0;
    entry.text = fields[6];
    // The buffer starts zeroed and its last byte is withheld from the decoder, so the decoded text
    // stays terminated.
    unsigned char host[NetDataManagement::kServerHostSize] = {};
    const char* hostText = reinterpret_cast<const char*>(host);
    if (base64_decode(fields[4].c_str(), host, sizeof host - 1) < 0 || !isDottedIPv4(hostText)) {
        entry.addressProblem = "the fifth child (game-server host) is no dotted IPv4 address in the login base64 form";
        return entry;
    }
    unsigned char port[8] = {};
    long portValue = 0;
    if (base64_decode(fields[5].c_str(), port, sizeof port - 1) < 0 ||
        !parseDecimal(reinterpret_cast<const char*>(port), 1, 65535, portValue)) {
        entry.addressProblem = "the sixth child (game-server port) is no port 1-65535 in the login base64 form";
        return entry;
    }
    entry.host = hostText;
    entry.port = static_cast<int>(portValue);
    return entry;
}

}  // namespace

bool parseDecimal(std::string_view text, long low, long high, long& value) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no digit, so "12a" leaves ptr short of the
    // end and is refused, as are a leading space or plus sign. The range is tested afterwards:
    // "70000" against 65535 returns false with value already set to 70000, so use value only on
    // success.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty() && value >= low && value <= high;
}

std::optional<VersionAnswer> VersionAnswer::parse(std::string_view body, std::string* refusal) {
    auto refuse = [refusal](const char* why) -> std::optional<VersionAnswer> {
        if (refusal) *refusal = why;
        return std::nullopt;
    };
    tinyxml2::XMLDocument document;
    if (document.Parse(body.data(), body.size()) != tinyxml2::XML_SUCCESS) return refuse("no XML document");
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) return refuse("no root element");

    std::optional<VersionAnswer> last;
    for (const tinyxml2::XMLElement* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        std::array<std::string, kEntryFields> fields;
        std::size_t count = 0;
        // Reading stops after seven children; further ones are ignored and the entry still counts
        // as full.
        for (const tinyxml2::XMLElement* field = entry->FirstChildElement(); field && count < fields.size();
             field = field->NextSiblingElement()) {
            fields[count++] = elementText(field);
        }
        if (count < fields.size()) continue;  // a short entry is skipped
        last = readEntry(fields);
    }
    if (!last) return refuse("no entry of seven child elements under the root");
    return last;
}
