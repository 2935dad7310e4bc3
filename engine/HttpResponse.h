#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/HttpRequest.h"

namespace engine {

// The outcome of one request, handed to its callback.
class HttpResponse {
public:
    // The request as sent (its callback has been moved out to run).
    HttpRequest request;
    // The HTTP status, or 0 when no answer arrived.
    long statusCode = 0;
    // The transfer completed and the status is 2xx.
    bool succeeded = false;
    std::vector<std::uint8_t> body;
    // Why the request failed; empty on success.
    std::string errorText;

    std::string bodyText() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine
