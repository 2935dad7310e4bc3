#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpResponse;
class Ref;

enum class HttpMethod { Get, Post };

// One HTTP request for HttpClient::send. The host and port are part of `url`, which the caller
// builds from its settings.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // The caller's name for the request; not sent.
    std::string tag;
    // The body of a POST.
    std::string data;
    // Extra header lines, "Name: value".
    std::vector<std::string> headers;
    // Limit for the whole transfer, connection included.
    std::chrono::milliseconds timeout{30000};
    // Retained from send() until the callback has run (or the request is dropped).
    Ref* target = nullptr;
    // Runs on the main thread during a main-loop step, for a success and for a failure.
    std::function<void(HttpResponse&)> callback;
};

}  // namespace engine
