#include "core/Util.h"

#include <iconv.h>

#include <cstring>
#include <vector>

namespace {

// iconv_open loads both sets' tables: each thread keeps the converters it opened, one per pair
// of sets (a converter serves one thread at a time).
class Converters {
public:
    Converters() = default;
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;
    ~Converters() {
        for (const Entry& entry : open_) iconv_close(entry.converter);
    }

    // In its initial shift state; (iconv_t)-1 for sets iconv does not know.
    iconv_t get(const char* from, const char* to) {
        for (const Entry& entry : open_) {
            if (entry.from == from && entry.to == to) {
                iconv(entry.converter, nullptr, nullptr, nullptr, nullptr);
                return entry.converter;
            }
        }
        iconv_t converter = iconv_open(to, from);
        if (converter != reinterpret_cast<iconv_t>(-1)) open_.push_back(Entry{from, to, converter});
        return converter;
    }

private:
    struct Entry {
        std::string from;
        std::string to;
        iconv_t converter;
    };
    std::vector<Entry> open_;
};

thread_local Converters converters;

// Text handed over as C text ends at its first zero byte.
std::string_view untilTerminator(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

std::string convert(const char* from, const char* to, std::string_view text) {
    text = untilTerminator(text);
    std::vector<char> buffer(2 * (text.size() + 1));
    if (Util::code_convert(from, to, text.data(), text.size(), buffer.data(), buffer.size()) != 0) {
        return {};
    }
    return std::string(buffer.data());
}

}  // namespace

std::string Util::a2u(std::string_view text) {
    return convert("gb2312", "utf-8", text);
}

std::string Util::u2a(std::string_view text) {
    return convert("utf-8", "gb2312", text);
}

int Util::code_convert(const char* from, const char* to, const char* in, std::size_t inLength, char* out,
                       std::size_t outLength) {
    if (out == nullptr || outLength == 0) {
        return -1;
    }
    std::memset(out, 0, outLength);
    iconv_t converter = converters.get(from, to);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return -1;
    }
    char* input = const_cast<char*>(in);
    std::size_t inputLeft = in == nullptr ? 0 : inLength;
    char* output = out;
    std::size_t outputLeft = outLength - 1;  // room for the terminator
    std::size_t converted = iconv(converter, inputLeft > 0 ? &input : nullptr, &inputLeft, &output, &outputLeft);
    // Flush any shift state so that stateful sets end cleanly.
    if (converted != static_cast<std::size_t>(-1)) {
        converted = iconv(converter, nullptr, nullptr, &output, &outputLeft);
    }
    if (converted == static_cast<std::size_t>(-1) || inputLeft != 0) {
        std::memset(out, 0, outLength);
        return -1;
    }
    return 0;
}
