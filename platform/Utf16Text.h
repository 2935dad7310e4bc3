#pragma once

#include <string>
#include <string_view>

namespace platform {

// The conversions between UTF-8 and the UTF-16 of Java strings.
class Utf16Text {
public:
    // Bytes that are not UTF-8 (overlong forms, surrogates and values above U+10FFFF included)
    // become U+FFFD, one for each byte.
    static std::u16string fromUtf8(std::string_view utf8);
    // A surrogate without its partner becomes U+FFFD.
    static std::string toUtf8(std::u16string_view utf16);
};

}  // namespace platform
