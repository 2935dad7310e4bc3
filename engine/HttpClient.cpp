/*
 * Moves HTTP transfers to a worker thread and brings their results back to the main thread. send
 * keeps the full request in inFlight_ and queues a Job that holds only what the transfer needs, so
 * callbacks and targets are not handed to the worker. workerLoop takes jobs from jobs_, runs
 * perform and puts each Outcome into outcomes_. deliverFinished, run as a frame service, joins
 * outcomes to their requests by id and calls the callbacks. The two queues are shared under
 * mutex_, while inFlight_ needs no lock.
 */
#include "engine/HttpClient.h"

#include <curl/curl.h>
#include <mutex>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Ref.h"

namespace engine {

namespace {

constexpr const char* kFrameServiceName = "HttpClient";

struct Download {
    std::vector<std::uint8_t> body;
    bool tooLarge = false;
};

// libcurl may call this many times per body. Returning a number other than the bytes offered makes
// it stop with a write error; tooLarge lets perform tell that case from a real one.
size_t collectBody(char* data, size_t size, size_t count, void* userData) {
    auto* download = static_cast<Download*>(userData);
    const size_t bytes = size * count;
    // Checked before the insert, so the stored body never grows past the limit.
    if (download->body.size() + bytes > HttpClient::kMaxBodyBytes) {
        download->tooLarge = true;
        return 0;  // aborts the transfer
    }
    download->body.insert(download->body.end(), data, data + bytes);
    return bytes;
}

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    static HttpClient instance;
    return &instance;
}

// The worker is joined first, so no outcome can arrive while the requests are being dropped.
// instanceIfExists avoids creating a director just to remove a service from it.
void HttpClient::resetInstance() {
    HttpClient* client = getInstance();
    client->stopWorker();
    client->dropUndelivered();
    if (Director* director = Director::instanceIfExists()) director->removeFrameService(kFrameServiceName);
}

// Destroying a std::thread that is still joinable ends the process, so the worker must be joined
// here.
HttpClient::~HttpClient() { stopWorker(); }

void HttpClient::startWorker() {
    // A joinable thread means the worker is already running, which lets send call this every time.
    if (worker_.joinable()) return;
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    stopping_ = false;
    worker_ = std::thread([this] { workerLoop(); });
}

void HttpClient::stopWorker() {
    if (!worker_.joinable()) return;
    {
        // The flag is atomic, yet it is set under the lock: otherwise the worker could test its
        // wait condition, miss the change and then sleep through the notify.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // The worker can be blocked in two places: on wake_ when idle, or in curl_multi_poll during a
    // transfer. Each needs its own wake-up.
    wake_.notify_all();
    curl_multi_wakeup(multi_);
    worker_.join();
    // Only after the join, since the worker uses this handle until it returns.
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.clear();
    outcomes_.clear();
    stopping_ = false;
}

void HttpClient::dropUndelivered() {
    std::map<std::uint64_t, HttpRequest> dropped;
    // inFlight_ is emptied before anything is released, so code run by a release does not meet
    // half-dropped entries.
    dropped.swap(inFlight_);
    for (auto& [id, request] : dropped) {
        request.callback = nullptr;
        if (request.target) request.target->release();
    }
}

void HttpClient::send(HttpRequest request) {
    const std::uint64_t id = nextId_++;
    // Copies the fields before `request` is moved into the map below.
    Job job{id, request.method, request.url, request.data, request.headers, request.timeout};
    // Balanced by one release, in deliverFinished or in dropUndelivered.
    if (request.target) request.target->retain();
    inFlight_.emplace(id, std::move(request));
    // Director::reset drops frame services, so every send makes sure the service is there;
    // while it runs (a callback sending again) it is there already.
    if (!delivering_) Director::getInstance()->addFrameService(kFrameServiceName, [this] { deliverFinished(); });
    startWorker();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

// Counts outcomes waiting now, not all that ever finished: a delivery empties the queue, and a
// count of 0 succeeds at once.
bool HttpClient::waitUntilResponsesReady(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return finished_.wait_for(lock, timeout, [&] { return outcomes_.size() >= count; });
}

void HttpClient::workerLoop() {
    while (true) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the lock, so send and deliverFinished are not held up by a slow transfer.
        Outcome outcome = perform(job);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) return;
            outcomes_.push_back(std::move(outcome));
        }
        finished_.notify_all();
    }
}

HttpClient::Outcome HttpClient::perform(const Job& job) {
    Outcome outcome;
    outcome.id = job.id;
    CURL* easy = curl_easy_init();
    if (!easy) {
        outcome.errorText = "cannot create a transfer";
        return outcome;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Download download;
    curl_slist* headers = nullptr;
    for (const std::string& header : job.headers) headers = curl_slist_append(headers, header.c_str());

    // libcurl keeps pointers to errorBuffer, download, the header list and the POST data, so all
    // of them must outlive the easy handle.
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which is needed in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(job.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);
    if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (job.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.data.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.data.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    CURLM* multi = static_cast<CURLM*>(multi_);
    curl_multi_add_handle(multi, easy);
    CURLcode result = CURLE_OK;
    bool done = false;
    while (!done && !stopping_) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
                result = message->data.result;
                done = true;
            }
        }
        // Sleeps until there is socket activity, a curl_multi_wakeup or one second has passed;
        // then stopping_ is tested again.
        if (!done) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    if (done) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.statusCode);
        // Tested before `result`, because the aborted write also shows up there as an error. A 404
        // fails further down with "HTTP status 404" but still keeps its body.
        if (download.tooLarge) {
            outcome.errorText = "response body too large";
        } else if (result != CURLE_OK) {
            outcome.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
        } else if (outcome.statusCode < 200 || outcome.statusCode > 299) {
            outcome.errorText = "HTTP status " + std::to_string(outcome.statusCode);
        } else {
            outcome.succeeded = true;
        }
        outcome.body = std::move(download.body);
    } else {
        outcome.errorText = "transfer aborted";
    }
    // The easy handle leaves the multi handle before it is destroyed, and the header list is freed
    // once nothing uses it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    return outcome;
}

void HttpClient::deliverFinished() {
    std::deque<Outcome> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole queue at once keeps the lock short and lets callbacks run without it,
        // so they can call send. Outcomes that finish meanwhile wait for the next delivery.
        ready.swap(outcomes_);
    }
    delivering_ = true;
    for (Outcome& outcome : ready) {
        const auto it = inFlight_.find(outcome.id);
        // A callback earlier in this loop may have called resetInstance, which drops the remaining
        // requests.
        if (it == inFlight_.end()) continue;
        HttpResponse response;
        response.request = std::move(it->second);
        inFlight_.erase(it);
        response.statusCode = outcome.statusCode;
        response.succeeded = outcome.succeeded;
        response.body = std::move(outcome.body);
        response.errorText = std::move(outcome.errorText);
        const std::function<void(HttpResponse&)> callback = std::move(response.request.callback);
        // A moved-from std::function is left in an unspecified state, so it is cleared explicitly.
        response.request.callback = nullptr;
        if (callback) callback(response);
        // Released only after the callback, so the target stays alive while it runs.
        if (response.request.target) response.request.target->release();
    }
    delivering_ = false;
}

}  // namespace engine
