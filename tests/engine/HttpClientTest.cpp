/*
 * Runs the HTTP client against a small server on the loopback address and checks what reaches the
 * callbacks. A request is sent from the test thread, transferred in the background, and its
 * callback runs only within a main loop step. Tests therefore send, wait with
 * waitUntilResponsesReady until the answer is in, and then step to have it delivered. The server's
 * "/slow" path lets a test hold a request in flight and act while it is.
 */
#include "engine/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Director.h"
#include "engine/Ref.h"
#include "support/ProcessState.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;

// A loopback server: fixed answers, a record of what was posted, and a "/slow" path that holds
// its answer until the test lets it go.
class LoopbackServer {
public:
    // Registers the routes before the listening thread starts, so no request can arrive ahead of
    // its handler.
    LoopbackServer() {
        server_.Get("/picweb/headspic/1234.jpg", [](const httplib::Request&, httplib::Response& res) {
            // The length 8 keeps the NUL bytes in the middle and at the end, which show that
            // bodies are treated as bytes and not as C strings.
            res.set_content(std::string("\xff\xd8\x00jpeg\x00", 8), "image/jpeg");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/picweb/headspic/1234.jpg");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // One byte above the limit, the smallest body that must be refused.
            res.set_content(std::string(HttpClient::kMaxBodyBytes + 1, 'b'), "application/octet-stream");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            slowArrived_ = true;
            changed_.notify_all();
            // Waiting gives up the mutex, so releaseSlow can take it while this handler is held.
            // After ten seconds it answers anyway, so a test that never releases it cannot hang
            // for good.
            changed_.wait_for(lock, 10s, [&] { return released_; });
            res.set_content("late", "text/plain");
        });
        server_.Post("/veltogame/interface/qzfeedback", [this](const httplib::Request& req, httplib::Response& res) {
            // Handlers run on the server's threads and the test reads from its own, so the record
            // is kept under the mutex.
            std::lock_guard<std::mutex> lock(mutex_);
            postedBody_ = req.body;
            postedHeader_ = req.get_header_value("X-Client");
            res.set_content("ok:" + req.body, "text/plain");
        });
        // Binding comes before the thread starts, so the port is known and url() is usable as soon
        // as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // A handler still held in "/slow" is let go first, otherwise the join could wait until its ten
    // seconds are over. Then the server is stopped, which ends the listening thread.
    ~LoopbackServer() {
        releaseSlow();
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Returns once the server has the request, which proves that it is in flight. False means that
    // none came within five seconds.
    bool waitForSlowRequest() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, 5s, [&] { return slowArrived_; });
    }
    // The release is permanent: later requests to "/slow" are answered without waiting.
    void releaseSlow() {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    std::string postedBody() {
        std::lock_guard<std::mutex> lock(mutex_);
        return postedBody_;
    }
    std::string postedHeader() {
        std::lock_guard<std::mutex> lock(mutex_);
        return postedHeader_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Guards the two flags and the posted texts below. The condition variable reports changes of
    // the flags.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool slowArrived_ = false;
    bool released_ = false;
    std::string postedBody_;
    std::string postedHeader_;
};

// A loopback port with nothing listening on it: bound once, then closed without listening.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0, which asks the system to pick a free one. getsockname then tells
    // which one it chose, in network byte order.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    // Still 0 if binding or reading the address back failed.
    return port;
}

// Reports its own destruction through a flag owned by the test, so the flag must outlive the
// object.
class Probe : public engine::Ref {
public:
    explicit Probe(bool& destroyed) : destroyed_(destroyed) {}
    ~Probe() override { destroyed_ = true; }

private:
    bool& destroyed_;
};

// Holds the client, a server of its own and the list of delivered responses for each test.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        // Makes sure that a director exists, since responses are delivered by its main loop steps.
        engine::Director::getInstance();
    }
    void TearDown() override {
        // The client goes first, while the director, the server and the list that its callbacks
        // write to all still exist.
        HttpClient::resetInstance();
        engine::Director::reset();
    }

    // Sends and records every response delivered, in order.
    void send(HttpRequest request) {
        // Replaces any callback already in the request. The response is copied, so it can be
        // examined after the callback has returned.
        request.callback = [this](HttpResponse& response) { delivered.push_back(response); };
        client->send(std::move(request));
    }
    static void step() { engine::Director::getInstance()->mainLoopStep(); }

    HttpClient* client = HttpClient::getInstance();
    LoopbackServer server;
    std::vector<HttpResponse> delivered;
};

TEST_F(HttpClientTest, GetDeliversStatusAndBodyOnlyInAMainLoopStep) {
    HttpRequest request;
    request.url = server.url("/picweb/headspic/1234.jpg");
    request.tag = "GET test3";
    send(request);
    // Waits for the transfer to finish but does not deliver it, so the check below can tell the
    // two apart.
    ASSERT_TRUE(client->waitUntilResponsesReady(1, 5s));
    EXPECT_TRUE(delivered.empty()) << "finished, but not yet delivered";
    step();
    ASSERT_EQ(delivered.size(), 1u);
    const HttpResponse& response = delivered[0];
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, (std::vector<std::uint8_t>{0xff, 0xd8, 0x00, 'j', 'p', 'e', 'g', 0x00}));
    EXPECT_EQ(response.request.tag, "GET test3");
    EXPECT_TRUE(response.errorText.empty());
    // A second step must find nothing left to deliver.
    step();
    EXPECT_EQ(delivered.size(), 1u) << "delivered once";
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = server.url("/veltogame/interface/qzfeedback");
    // The text holds separators, angle brackets and characters outside ASCII. The server echoes
    // it, which shows that the body goes out and comes back without being escaped.
    request.data = "1001&很好玩 & <ok>&13800000000";
    request.headers = {"X-Client: pdk"};
    send(request);
    ASSERT_TRUE(client->waitUntilResponsesReady(1, 5s));
    step();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0].succeeded);
    EXPECT_EQ(delivered[0].bodyText(), "ok:1001&很好玩 & <ok>&13800000000");
    EXPECT_EQ(server.postedBody(), "1001&很好玩 & <ok>&13800000000");
    EXPECT_EQ(server.postedHeader(), "pdk");
}

TEST_F(HttpClientTest, FailuresAreDeliveredWithErrorText) {
    // The status is the one the server gave, or 0 if there was no HTTP answer at all. It does not
    // decide success alone: the oversized body comes with 200 and still fails. The redirect leads
    // to an existing picture, so following it would have given 200 instead of 302.
    const struct {
        std::string url;
        long status;
        const char* why;
    } cases[] = {
        {server.url("/missing"), 404, "an answer that is not 2xx"},
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/x", 0, "refused connection"},
        {server.url("/moved"), 302, "redirects are not followed"},
        {server.url("/big"), 200, "body above the limit"},
        {"file:///etc/passwd", 0, "only http and https"},
        {"not a url", 0, "malformed url"},
    };
    // All requests are sent before any result is looked at, so the order of completion is tested
    // along with the failures.
    for (const auto& c : cases) {
        HttpRequest request;
        request.url = c.url;
        send(request);
    }
    ASSERT_TRUE(client->waitUntilResponsesReady(std::size(cases), 10s));
    step();
    ASSERT_EQ(delivered.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].why);
        EXPECT_EQ(delivered[i].request.url, cases[i].url) << "completion order is send order";
        EXPECT_FALSE(delivered[i].succeeded);
        EXPECT_EQ(delivered[i].statusCode, cases[i].status);
        EXPECT_FALSE(delivered[i].errorText.empty());
    }
    // A failed request still carries the body that the server sent with its error.
    EXPECT_EQ(delivered[0].bodyText(), "not here");
}

TEST_F(HttpClientTest, TimeoutFailsTheRequest) {
    HttpRequest request;
    request.url = server.url("/slow");
    // Far shorter than the ten seconds for which the server may hold the answer, so the timeout
    // must end the request.
    request.timeout = 200ms;
    send(request);
    ASSERT_TRUE(client->waitUntilResponsesReady(1, 5s));
    step();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_FALSE(delivered[0].succeeded);
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(delivered[0].errorText.find("imed out"), std::string::npos) << delivered[0].errorText;
}

TEST_F(HttpClientTest, TargetStaysAliveUntilItsCallbackHasRun) {
    bool destroyed = false;
    // A new object counts as owned by its creator. Once the client has taken its own hold in
    // send(), the release below leaves the client as the only owner.
    auto* target = new Probe(destroyed);
    bool aliveInCallback = false;
    HttpRequest request;
    request.url = server.url("/slow");
    request.target = target;
    // Checks from inside the callback that the target has not been destroyed and is the same
    // object that was sent.
    request.callback = [&](HttpResponse& response) {
        aliveInCallback = !destroyed && response.request.target == target;
    };
    client->send(std::move(request));
    target->release();  // the screen lets go while the request is in flight
    // Without this wait the step below might run before the request has reached the server.
    ASSERT_TRUE(server.waitForSlowRequest());
    // A step with nothing finished must neither call back nor let go of the target.
    step();
    EXPECT_FALSE(destroyed);
    server.releaseSlow();
    ASSERT_TRUE(client->waitUntilResponsesReady(1, 5s));
    // The transfer is over but its callback has not run, so the target must still be held.
    EXPECT_FALSE(destroyed);
    step();
    EXPECT_TRUE(aliveInCallback);
    // The client gives up its hold in the same step, after the callback.
    EXPECT_TRUE(destroyed);
}

TEST_F(HttpClientTest, CallbackMaySendTheNextRequest) {
    HttpRequest first;
    first.url = server.url("/missing");
    // Set directly and not through the helper, so `delivered` receives only the second response.
    first.callback = [this](HttpResponse&) {
        HttpRequest second;
        second.url = server.url("/picweb/headspic/1234.jpg");
        send(second);
    };
    client->send(std::move(first));
    ASSERT_TRUE(client->waitUntilResponsesReady(1, 5s));
    step();
    // The step that ran the callback does not wait for the request sent from it. That one needs a
    // wait and a step of its own.
    EXPECT_TRUE(delivered.empty());
    ASSERT_TRUE(client->waitUntilResponsesReady(1, 5s));
    step();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0].succeeded);
}

TEST_F(HttpClientTest, ResetDropsUndeliveredRequestsAndReleasesTargets) {
    bool inFlightDestroyed = false;
    bool finishedDestroyed = false;
    auto* inFlight = new Probe(inFlightDestroyed);
    auto* finished = new Probe(finishedDestroyed);
    int callbacks = 0;
    HttpRequest done;
    done.url = server.url("/missing");
    done.target = finished;
    done.callback = [&](HttpResponse&) { ++callbacks; };
    client->send(std::move(done));
    // The first request is finished but not delivered, because no step follows. With the one held
    // in "/slow" this covers both states in which a reset can find a request.
    ASSERT_TRUE(client->waitUntilResponsesReady(1, 5s));
    HttpRequest slow;
    slow.url = server.url("/slow");
    slow.target = inFlight;
    slow.callback = [&](HttpResponse&) { ++callbacks; };
    client->send(std::move(slow));
    // The client is now the only owner of both targets, so the flags show when it lets go.
    inFlight->release();
    finished->release();
    ASSERT_TRUE(server.waitForSlowRequest());

    const auto started = std::chrono::steady_clock::now();
    HttpClient::resetInstance();
    // The server would hold the answer for up to ten seconds, so returning within three means that
    // the reset did not wait for it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << "the transfer in progress is aborted";
    // Gives a response that was wrongly kept the chance to be delivered, which the callback count
    // would show.
    step();
    EXPECT_EQ(callbacks, 0);
    // Targets are released even though their callbacks never ran.
    EXPECT_TRUE(inFlightDestroyed);
    EXPECT_TRUE(finishedDestroyed);

    HttpRequest again;
    again.url = server.url("/picweb/headspic/1234.jpg");
    send(again);
    ASSERT_TRUE(client->waitUntilResponsesReady(1, 5s));
    step();
    ASSERT_EQ(delivered.size(), 1u) << "usable again after a reset";
}

}  // namespace
