// The version-check answer: any body gives nothing, or an entry whose server address is either
// usable or empty.

#include <arpa/inet.h>

#include <cstdlib>
#include <string_view>

#include "FuzzEnvironment.h"
#include "account/VersionAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::optional<VersionAnswer> answer =
        VersionAnswer::parse(std::string_view(reinterpret_cast<const char*>(bytes), size));
    if (answer && !(answer->host.empty() && answer->port == 0)) {
        in_addr address{};
        if (inet_pton(AF_INET, answer->host.c_str(), &address) != 1) std::abort();
        if (answer->port < 1 || answer->port > 65535) std::abort();
    }
    fuzzsupport::FuzzEnvironment::get().endInput();
    return 0;
}
