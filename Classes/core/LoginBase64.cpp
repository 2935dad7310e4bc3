#include "core/LoginBase64.h"

#include <cstring>
#include <string_view>
#include <vector>

#ifndef PDK_BASE64_ALPHABET
#error "PDK_BASE64_ALPHABET must be set by the build"
#endif

namespace {

constexpr std::string_view kAlphabet = PDK_BASE64_ALPHABET;
constexpr char kPad = '=';

constexpr bool isValidAlphabet(std::string_view alphabet) {
    if (alphabet.size() != 64) {
        return false;
    }
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        const char c = alphabet[i];
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '+' && c != '/') {
            return false;
        }
        for (std::size_t j = i + 1; j < alphabet.size(); ++j) {
            if (alphabet[j] == c) {
                return false;
            }
        }
    }
    return true;
}
static_assert(isValidAlphabet(kAlphabet), "PDK_BASE64_ALPHABET must hold 64 distinct letters, digits, '+' and '/'");

int indexOf(char c) {
    const std::size_t at = kAlphabet.find(c);
    return at == std::string_view::npos || c == '\0' ? -1 : static_cast<int>(at);
}

}  // namespace

int base64_encode(const void* data, int length, std::string& out) {
    out.clear();
    if (length < 0 || (length > 0 && data == nullptr)) {
        return -1;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    out.reserve(static_cast<std::size_t>((length + 2) / 3) * 4);
    for (int i = 0; i < length; i += 3) {
        const int left = length - i;
        unsigned value = static_cast<unsigned>(bytes[i]) << 16;
        if (left > 1) value |= static_cast<unsigned>(bytes[i + 1]) << 8;
        if (left > 2) value |= bytes[i + 2];
        out += kAlphabet[(value >> 18) & 0x3F];
        out += kAlphabet[(value >> 12) & 0x3F];
        out += left > 1 ? kAlphabet[(value >> 6) & 0x3F] : kPad;
        out += left > 2 ? kAlphabet[value & 0x3F] : kPad;
    }
    return static_cast<int>(out.size());
}

int token_decode(const char* group) {
    if (group == nullptr || strnlen(group, 4) < 4) {
        return -1;
    }
    unsigned value = 0;
    int pads = 0;
    for (int i = 0; i < 4; ++i) {
        value <<= 6;
        if (group[i] == kPad) {
            ++pads;
            continue;
        }
        if (pads > 0) {
            return -1;
        }
        const int index = indexOf(group[i]);
        if (index < 0) {
            return -1;
        }
        value += static_cast<unsigned>(index);
    }
    if (pads > 2) {
        return -1;
    }
    return static_cast<int>((static_cast<unsigned>(pads) << 24) | value);
}

int base64_decode(const char* text, unsigned char* out, int capacity) {
    if (out == nullptr || capacity < 0) {
        return -1;
    }
    int kept = 0;
    // A zero after the bytes written so far, where there is room for one.
    const auto finish = [&](int result) {
        if (kept < capacity) out[kept] = 0;
        return result;
    };
    if (text == nullptr) {
        return finish(0);
    }
    for (const char* p = text; *p == kPad || indexOf(*p) >= 0; p += 4) {
        const int token = token_decode(p);
        if (token < 0) {
            return finish(-1);
        }
        const int bytes = 3 - (token >> 24);
        for (int i = 0; i < bytes; ++i) {
            if (kept == capacity) {
                return -1;  // the output does not fit
            }
            out[kept++] = static_cast<unsigned char>((token >> (16 - 8 * i)) & 0xFF);
        }
    }
    return finish(kept);
}
