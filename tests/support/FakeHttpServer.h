/*
 * Lets a test stand in for an HTTP service: it sets answers with route(), points its client at
 * baseUrl(), waits with waitForRequests() and inspects the copies that requests() returns.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

struct HttpRequestRecord {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> query;  // decoded query parameters
    std::multimap<std::string, std::string> headers;
    std::string body;

    // An absent key and an empty value both give an empty string; look in query to tell them
    // apart.
    std::string param(const std::string& key) const {
        auto found = query.find(key);
        return found == query.end() ? std::string() : found->second;
    }
};

struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
};

// An HTTP server on 127.0.0.1 (ephemeral port): answers by method and path, records every request.
// A request without a route is recorded and answered 404.
class FakeHttpServer {
public:
    using Handler = std::function<HttpAnswer(const HttpRequestRecord&)>;

    FakeHttpServer();
    // Defined in the source file, where httplib::Server is complete, as the unique_ptr needs to
    // delete it.
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    std::uint16_t port() const { return port_; }
    std::string baseUrl() const;

    void route(const std::string& method, const std::string& path, HttpAnswer answer);
    void route(const std::string& method, const std::string& path, Handler handler);

    std::vector<HttpRequestRecord> requests() const;
    // Counts from construction, not from the call: with 2 requests logged, pass 3 to wait for the
    // next one.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::uint16_t port_ = 0;
    std::thread thread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    // Keyed by exact method and path, so "/a" does not answer "/a/".
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    std::vector<HttpRequestRecord> requests_;
};

}  // namespace testsupport
