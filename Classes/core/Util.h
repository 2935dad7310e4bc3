#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Conversions between the game's GBK texts and the UTF-8 texts the engine shows.
class Util {
public:
    // GB2312 to UTF-8; empty when the text holds a byte sequence that does not convert.
    static std::string a2u(std::string_view text);
    // UTF-8 to GB2312; empty when the text holds a character that GB2312 cannot hold.
    static std::string u2a(std::string_view text);

    // Converts inLength bytes between two character sets libiconv knows. `out` is cleared
    // first and stays zero-terminated: at most outLength - 1 bytes are written. 0 on success,
    // -1 when the sets are unknown, the input does not convert or the result does not fit.
    static int code_convert(const char* from, const char* to, const char* in, std::size_t inLength,
                            char* out, std::size_t outLength);
};
