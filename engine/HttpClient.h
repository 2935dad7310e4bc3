#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"

namespace engine {

// HTTP over libcurl on one worker thread, one transfer at a time in the order sent. Finished
// requests wait in a queue; a frame service of the director delivers all those queued at that
// moment, in completion order, during a main-loop step (so callbacks run on the main thread
// only). Only http and https URLs are fetched; redirects are not followed; a body larger than
// kMaxBodyBytes fails the request.
//
// Shutdown (resetInstance, and the end of the process): the transfer in progress is aborted and
// every request not yet delivered is dropped: its callback never runs; resetInstance releases
// the targets.
//
// send, resetInstance and waitUntilResponsesReady: main thread.
class HttpClient {
public:
    static constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;

    static HttpClient* getInstance();
    static void resetInstance();

    void send(HttpRequest request);

    // Blocks until at least `count` finished requests wait for delivery; false on timeout.
    bool waitUntilResponsesReady(std::size_t count, std::chrono::milliseconds timeout);

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Job {
        std::uint64_t id = 0;
        HttpMethod method = HttpMethod::Get;
        std::string url;
        std::string data;
        std::vector<std::string> headers;
        std::chrono::milliseconds timeout{0};
    };
    struct Outcome {
        std::uint64_t id = 0;
        long statusCode = 0;
        bool succeeded = false;
        std::vector<std::uint8_t> body;
        std::string errorText;
    };

    HttpClient() = default;
    void startWorker();
    void stopWorker();
    void workerLoop();
    Outcome perform(const Job& job);
    void deliverFinished();
    void dropUndelivered();

    // Worker side, guarded by mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Job> jobs_;
    std::deque<Outcome> outcomes_;
    std::atomic<bool> stopping_{false};

    // Main thread only.
    std::thread worker_;
    void* multi_ = nullptr;  // the curl multi handle the worker transfers with
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, HttpRequest> inFlight_;
    bool delivering_ = false;
};

}  // namespace engine
