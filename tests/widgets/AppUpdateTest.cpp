// The HTTP post layer against the fake HTTP server.
#include "widgets/AppUpdate.h"
#include "support/ClientHarness.h"
#include "support/FakeHttpServer.h"

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/HttpResponse.h"
#include "engine/Scene.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using testsupport::ClientHarness;
using testsupport::FakeHttpServer;
using testsupport::HttpAnswer;

namespace {

struct Answer {
    long status;
    bool succeeded;
    std::string body;
};

class RecordingDelegate : public AppUpdateDelegate {
public:
    void onHttpPostTheDataCompleted(engine::HttpResponse* response) override {
        // The values are copied out of the response, so the tests can read them after the call has
        // returned.
        answers.push_back({response->statusCode, response->succeeded, response->bodyText()});
    }
    std::vector<Answer> answers;
};

class AppUpdatePost : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        server.route("POST", "/feedback", HttpAnswer{200, "thanks"});
        server.route("POST", "/broken", HttpAnswer{500, "down"});
        harness.runScene(engine::Scene::create());
    }
    // The client is one shared instance. Resetting it here, before the fixture's server is
    // destroyed, keeps its state from reaching the next test.
    void TearDown() override { engine::HttpClient::resetInstance(); }

    // Waits for the worker, then runs the frame that delivers the answer.
    void deliver() {
        // Waits up to 10 seconds for one response. A failed assertion leaves only this helper and
        // the test goes on, which is why the tests check the number of answers themselves.
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitUntilResponsesReady(1, 10s));
        harness.advanceFrames(1);
    }

    FakeHttpServer server;
    ClientHarness harness;
    RecordingDelegate delegate;
};

}  // namespace

TEST_F(AppUpdatePost, PostsTheBodyAndHandsEveryAnswerToTheDelegate) {
    struct Case {
        std::string path;
        long status;
        bool succeeded;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"/feedback", 200, true, "thanks"},
        {"/broken", 500, false, "down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The recorder is shared by the cases, so it is emptied to make entry 0 the answer of this
        // case.
        delegate.answers.clear();
        AppUpdate* poster = AppUpdate::create();
        ASSERT_NE(poster, nullptr);
        poster->setDelegate(&delegate);
        poster->startPostTheData(server.baseUrl() + c.path, "uid=7&text=hello there");
        deliver();
        ASSERT_EQ(delegate.answers.size(), 1u);
        EXPECT_EQ(delegate.answers[0].status, c.status);
        // A status of 500 counts as a failure, yet its body still reaches the delegate.
        EXPECT_EQ(delegate.answers[0].succeeded, c.succeeded);
        EXPECT_EQ(delegate.answers[0].body, c.body);
        // The body arrives exactly as passed in, with the space in "hello there" not encoded.
        EXPECT_EQ(server.requests().back().body, "uid=7&text=hello there");
        EXPECT_EQ(server.requests().back().method, "POST");
    }
}

TEST_F(AppUpdatePost, AnUnreachableServerStillReachesTheDelegateAsAFailure) {
    AppUpdate* poster = AppUpdate::create();
    poster->setDelegate(&delegate);
    // Port 1 of the local machine normally has no listener, so the connection fails and there is
    // no HTTP status to report. The answer then carries 0.
    poster->startPostTheData("http://127.0.0.1:1/feedback", "x");
    deliver();
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0].status, 0);
    EXPECT_FALSE(delegate.answers[0].succeeded);
}

TEST_F(AppUpdatePost, AnAnswerForAPageThatLeftIsDroppedAndThePosterReleased) {
    // The feedback page adds the poster, posts, then leaves before the answer: it clears the
    // delegate and the poster leaves the scene with it.
    AppUpdate* poster = AppUpdate::create();
    harness.director().getRunningScene()->addChild(poster);
    poster->setDelegate(&delegate);
    poster->startPostTheData(server.baseUrl() + "/feedback", "bye");
    // This reference is one of the two counted below, and the request holds the other. The scene's
    // reference goes with removeFromParent and the one from create() with the drain.
    engine::RefPtr<AppUpdate> watch(poster);
    poster->setDelegate(nullptr);
    poster->removeFromParent();
    engine::AutoreleasePool::getInstance().drain();  // as the end of this frame does
    EXPECT_EQ(watch->getReferenceCount(), 2u) << "the request holds the poster until its answer";

    deliver();
    EXPECT_TRUE(delegate.answers.empty());
    // Once the answer has been handled the request lets go, and only the test's own reference is
    // left.
    EXPECT_EQ(watch->getReferenceCount(), 1u);
    // Clearing the delegate does not cancel the post: the server still received it.
    EXPECT_EQ(server.requests().size(), 1u);
}
