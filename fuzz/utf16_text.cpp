// The JNI layer's UTF-8/UTF-16 conversion: any bytes convert, well-formed text converts back
// unchanged both ways, and what comes back is always well-formed.

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Utf16Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using platform::Utf16Text;
    const std::string_view utf8(reinterpret_cast<const char*>(bytes), size);
    const std::u16string utf16 = Utf16Text::fromUtf8(utf8);
    const std::string back = Utf16Text::toUtf8(utf16);
    // What came back is well-formed UTF-8, so it converts to the same units and back to itself.
    if (Utf16Text::fromUtf8(back) != utf16 || Utf16Text::toUtf8(Utf16Text::fromUtf8(back)) != back) std::abort();
    if (utf16.find(u'\ufffd') == std::u16string::npos && back != utf8) std::abort();

    // The same bytes read as UTF-16 units, lone surrogates included.
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    const std::string converted = Utf16Text::toUtf8(units);
    if (Utf16Text::toUtf8(Utf16Text::fromUtf8(converted)) != converted) std::abort();
    return 0;
}
