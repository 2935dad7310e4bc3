#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Texts an XML writer easily changes: line ends, control characters, white space only, and text
// that looks like markup. Every store must give each back byte for byte.
inline const std::vector<std::string>& byteExactTexts() {
    static const std::vector<std::string> texts = {
        "\r\n", "title\r\n", "a\rb", "\n\r", "\v", "\f", "\t", " ", "  \n ", "\x01\x1f\x7f",
        "&#13;", "]]>", "<![CDATA[x]]>", " lead and trail ", "\xb3\xf6\xc5\xc6\r\n",
    };
    return texts;
}

}  // namespace testsupport
