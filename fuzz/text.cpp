// The text functions of the game: GBK/UTF-8 conversion, UTF-8 counting and cutting, the fixed
// fields and the login form of names. Each result stays within its bounds and its text.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/NetGameHelp.h"
#include "core/Util.h"

namespace {

// UTF-8 continuation bytes have the top bits 10: 0xA9 & 0xC0 is 0x80, while a lead byte such as
// 0xE4 gives 0xC0 and 'A' gives 0x40.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// With no NUL, find() gives npos and the whole text is kept; "ab\0c" becomes "ab". The view points
// into the caller's characters, so they must outlive it.
std::string_view untilTerminator(std::string_view text) { return text.substr(0, text.find('\0')); }

void checkConversions(const std::string& text, std::size_t outLength) {
    const std::string utf8 = Util::a2u(text);
    // An empty result is accepted for any text; a non-empty one must convert back to the bytes
    // before the first NUL.
    if (!utf8.empty() && Util::u2a(utf8) != untilTerminator(text)) std::abort();
    const std::string gbk = Util::u2a(text);
    if (!gbk.empty() && Util::a2u(gbk) != untilTerminator(text)) std::abort();

    // Exactly outLength bytes, so that ASan sees a write past them.
    std::vector<char> out(outLength);
    const int result = Util::code_convert("gb2312", "utf-8", text.data(), text.size(), out.data(), out.size());
    if (outLength == 0) {
        if (result != -1) std::abort();
    } else if (std::memchr(out.data(), '\0', out.size()) == nullptr) {
        // The vector starts zeroed, so this fires only when the call overwrote every byte with
        // something other than NUL, whatever it returned.
        std::abort();
    }
}

void checkUtf8Cuts(const std::string& text, int n, std::size_t fieldSize) {
    const std::string_view whole = untilTerminator(text);
    int characters = 0;
    // The two bytes C3 A9 count as one character; a stray continuation byte adds nothing.
    for (char c : whole) characters += isContinuation(c) ? 0 : 1;
    if (NetGameHelp::my_strlen_utf8_c(text) != characters) std::abort();
    const bool nonAscii =
        std::any_of(whole.begin(), whole.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (NetGameHelp::checkTheHanZi(text) != (nonAscii ? 1 : 0)) std::abort();

    const std::string cut = NetGameHelp::getCharLegth(text, n);
    if (whole.substr(0, cut.size()) != cut) std::abort();
    // n may be negative, which allows no characters, just like 0.
    if (NetGameHelp::my_strlen_utf8_c(cut) > std::max(n, 0)) std::abort();

    // The non-zero filler exposes a missing terminator: strnlen() would then reach fieldSize and
    // fail the size check.
    std::vector<char> field(fieldSize, '\x7f');
    NetGameHelp::copyToField(field.data(), field.size(), text);
    if (fieldSize > 0) {
        const std::string_view kept(field.data(), strnlen(field.data(), fieldSize));
        if (kept.size() >= fieldSize || whole.substr(0, kept.size()) != kept) std::abort();
        // Where the text was shortened, the first dropped byte must begin a character, otherwise
        // the cut split one. An empty field is exempt, as the text itself may begin with a
        // continuation byte.
        if (kept.size() < whole.size() && isContinuation(whole[kept.size()]) && kept.size() > 0) std::abort();
    }

    if (NetGameHelp::myGameDecodeBase64(text).size() > 31) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const int n = data.ConsumeIntegralInRange(-2, 40);
    const std::size_t fieldSize = data.ConsumeIntegralInRange<std::size_t>(0, 48);
    const std::size_t outLength = data.ConsumeIntegralInRange<std::size_t>(0, 96);
    // Takes everything left, so the numbers have to be consumed before it.
    const std::string text = data.ConsumeRemainingBytesAsString();
    checkConversions(text, outLength);
    checkUtf8Cuts(text, n, fieldSize);
    return 0;
}
