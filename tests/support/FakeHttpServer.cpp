/*
 * Runs an httplib server on its own thread and sends GET, POST, PUT and DELETE through one
 * dispatcher, which logs the request, wakes waiters and answers from the route table. The test's
 * thread and the server's threads share the log and the table, so both are touched only under
 * mutex_.
 */
#include "support/FakeHttpServer.h"

#include <httplib.h>

#include <stdexcept>

namespace testsupport {

FakeHttpServer::FakeHttpServer() : server_(std::make_unique<httplib::Server>()) {
    auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
        HttpRequestRecord record;
        record.method = request.method;
        record.path = request.path;
        record.body = request.body;
        for (const auto& [key, value] : request.params) record.query.emplace(key, value);
        for (const auto& [key, value] : request.headers) record.headers.emplace(key, value);
        // Copied out under the lock but called after it is released, so a handler may itself call
        // route() or requests() without deadlocking.
        Handler handler;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(record);
            if (auto found = routes_.find({record.method, record.path}); found != routes_.end())
                handler = found->second;
        }
        changed_.notify_all();
        const HttpAnswer answer = handler ? handler(record) : HttpAnswer{404, "", "text/plain"};
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType.c_str());
    };
    server_->Get(".*", dispatch);
    server_->Post(".*", dispatch);
    server_->Put(".*", dispatch);
    server_->Delete(".*", dispatch);

    // Binding before the thread starts fixes the port by the time the constructor returns.
    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("FakeHttpServer: cannot bind to loopback");
    port_ = static_cast<std::uint16_t>(port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() before listening started would be lost; wait until the loop runs.
    while (!server_->is_running()) std::this_thread::yield();
}

FakeHttpServer::~FakeHttpServer() {
    // Ends listen_after_bind(), without which the join would never return.
    server_->stop();
    thread_.join();
}

std::string FakeHttpServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FakeHttpServer::route(const std::string& method, const std::string& path, HttpAnswer answer) {
    route(method, path, [answer = std::move(answer)](const HttpRequestRecord&) { return answer; });
}

void FakeHttpServer::route(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    // Assignment replaces an earlier handler for the same pair, so a test can change an answer
    // midway.
    routes_[{method, path}] = std::move(handler);
}

std::vector<HttpRequestRecord> FakeHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool FakeHttpServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The predicate is tested before sleeping, so requests already logged count; false means the
    // timeout passed first.
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

}  // namespace testsupport
