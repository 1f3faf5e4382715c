/*
 * Runs real requests against a loopback server and checks the replies. Fetch carries most of the
 * tests: it builds a request, waits until the request is done and returns its reply, while the
 * server hands out the addresses and keeps a list of what it was asked. The timeout test holds its
 * own request instead, because it has to look at it before it is done.
 */
#include "platform/HttpRequest.h"
#include "engine/core/Time.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

using namespace platform;

namespace {

class HttpRequestTest : public PlatformTest {
protected:
    HttpReply Fetch(const HttpRequest::Options& options)
    {
        const HttpRequest request(options);
        EXPECT_TRUE(WaitForNetwork([&] { return request.IsDone(); }));
        return request.Reply();
    }

    LoopbackServer Server;
};

TEST_F(HttpRequestTest, GetsAndPosts)
{
    const std::string url = Server.Answer("/menu", 200, "rice");
    EXPECT_EQ(Fetch({.url = Server.Answer("/old", 302, url)}).body, "rice");
    EXPECT_TRUE(Fetch({.url = url, .body = "order", .headers = {{"Table", "4"}}}).Succeeded());

    const auto requests = Server.Requests();
    // Three, because the redirect is followed as a request of its own: /old is entry 0, /menu
    // entry 1 and the post entry 2.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[2].method, "POST");
    EXPECT_EQ(requests[2].body, "order");
    EXPECT_EQ(requests[2].headers.at("Table"), "4");
}

TEST_F(HttpRequestTest, AnErrorPageIsAFailureWithABody)
{
    const HttpReply reply = Fetch({.url = Server.Answer("/", 503, "closed")});
    EXPECT_FALSE(reply.Succeeded());
    EXPECT_FALSE(reply.isNetworkError);
    EXPECT_EQ(reply.status, 503);
    EXPECT_EQ(reply.body, "closed");
}

TEST_F(HttpRequestTest, WhatIsUnsafeOrEndlessIsRefused)
{
    PutFile("secret", "secret");
    const std::string file = "file://" + PathOf("secret").string();
    const std::string fine = Server.Answer("/fine", 200, std::string(100, 'x'));
    // The last case asks for a body of 100 bytes with a limit of 99, so it is one byte too long.
    const HttpRequest::Options cases[] = {
        {.url = ""},
        {.url = file},
        {.url = Server.Answer("/away", 302, file)},
        {.url = Server.Answer("/loop", 302, "/loop")},
        {.url = fine, .headers = {{"Table", "4\r\nBill: 0"}}},
        {.url = fine, .largestReply = 99},
    };
    for (const auto& options : cases) {
        const HttpReply reply = Fetch(options);
        EXPECT_TRUE(reply.isNetworkError) << options.url;
        EXPECT_EQ(reply.body, "");
    }
}

TEST_F(HttpRequestTest, TimesOutInRealTime)
{
    // With game time stopped, only a timeout counted in real time can expire. The waits bracket
    // the 5 seconds: still open at 4.9, done at 5.1.
    engine::Time::SetScale(0.0f);
    const HttpRequest request({.url = Server.Stall("/"), .timeoutSeconds = 5.0f});
    Wait(4.9f);
    EXPECT_FALSE(request.IsDone());
    Wait(0.2f);
    EXPECT_TRUE(request.IsDone());
    EXPECT_TRUE(request.Reply().isNetworkError);
}

} // namespace
