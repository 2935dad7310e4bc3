// Property lists: any document either gives no value or a value that is written and read back
// to the same text; geometry texts read or fail cleanly.

#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzEnvironment.h"
#include "engine/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (const std::optional<engine::PlistValue> value = engine::PropertyList::parse(text)) {
        // Text is compared, not values: a real may be NaN.
        const std::optional<std::string> written = engine::PropertyList::serialize(*value);
        if (!written) std::abort();  // a parsed text never holds a NUL byte
        const std::optional<engine::PlistValue> again = engine::PropertyList::parse(*written);
        if (!again || engine::PropertyList::serialize(*again) != written) std::abort();
    }
    engine::PropertyList::parsePair(text);
    engine::PropertyList::parseRect(text);
    fuzzsupport::FuzzEnvironment::get().endInput();
    return 0;
}
