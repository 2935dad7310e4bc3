/*
 * Runs a real HTTP client against the fake server: one route with a fixed answer, one whose answer
 * is computed from the request, and one path without a route. All three requests are then read
 * back from the server's record in the order they were made.
 */
#include "support/FakeHttpServer.h"

#include <httplib.h>

#include <gtest/gtest.h>

using testsupport::FakeHttpServer;
using testsupport::HttpAnswer;

TEST(FakeHttpServer, AnswersRoutesAndRecordsEveryRequest) {
    FakeHttpServer server;
    server.route("GET", "/veltogame/interface/qzuponline", HttpAnswer{200, "<root/>", "text/xml"});
    server.route("POST", "/veltogame/interface/qzfeedback", [](const testsupport::HttpRequestRecord& request) {
        return HttpAnswer{request.body.empty() ? 400 : 200, "ok:" + request.body};
    });

    httplib::Client client("127.0.0.1", server.port());
    auto check = client.Get("/veltogame/interface/qzuponline?pack=com.velto.cardgame&ver=5");
    // The result is false when no response came at all; any status, even 404, counts as a
    // response.
    ASSERT_TRUE(check);
    EXPECT_EQ(check->status, 200);
    EXPECT_EQ(check->body, "<root/>");
    auto feedback = client.Post("/veltogame/interface/qzfeedback", "7&text&contact", "text/plain");
    ASSERT_TRUE(feedback);
    EXPECT_EQ(feedback->body, "ok:7&text&contact");
    auto missing = client.Get("/picweb/headspic/12.jpg");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);

    ASSERT_TRUE(server.waitForRequests(3));
    const auto requests = server.requests();
    EXPECT_EQ(requests[0].method, "GET");
    // The query is split into parameters, apart from the path the route was matched on.
    EXPECT_EQ(requests[0].param("pack"), "com.velto.cardgame");
    EXPECT_EQ(requests[0].param("ver"), "5");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].body, "7&text&contact");
    // A request that matched no route is recorded like the others.
    EXPECT_EQ(requests[2].path, "/picweb/headspic/12.jpg");
}
