// The login base64 variant: decoding arbitrary text into an arbitrary capacity stays inside the
// output and terminates it where there is room; what is encoded decodes back.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/LoginBase64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const int capacity = data.ConsumeIntegralInRange(0, 64);
    const std::string text = data.ConsumeRandomLengthString(256);

    // Exactly `capacity` bytes, so that ASan sees any write past them.
    std::vector<unsigned char> out(static_cast<std::size_t>(capacity));
    const int decoded = base64_decode(text.c_str(), out.data(), capacity);
    if (decoded > capacity) std::abort();
    if (decoded >= 0 && decoded < capacity && out[static_cast<std::size_t>(decoded)] != 0) std::abort();
    token_decode(text.c_str());

    const std::string plain = data.ConsumeRemainingBytesAsString();
    std::string encoded;
    const int length = base64_encode(plain.data(), static_cast<int>(plain.size()), encoded);
    if (length != static_cast<int>(encoded.size()) || encoded.size() != (plain.size() + 2) / 3 * 4) std::abort();
    std::vector<unsigned char> back(plain.size() + 1);
    if (base64_decode(encoded.c_str(), back.data(), static_cast<int>(back.size())) != static_cast<int>(plain.size()))
        std::abort();
    if (std::memcmp(back.data(), plain.data(), plain.size()) != 0) std::abort();
    return 0;
}
