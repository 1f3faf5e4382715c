/*
 * Sends feedback and country lookups through the cloud controller to a server on this machine and
 * checks what goes out, how replies are sorted into success and failure, and what is stored or
 * logged. Each helper first points the matching address setting at the server, then starts the
 * request. Replies arrive later through callbacks that fill the fixture's two optionals, so a test
 * has to wait until the controller is idle before it reads them.
 */
#include "data/NativeHelper.h"
#include "data/cloud/CloudFeedbackRequest.h"
#include "data/cloud/MDebug.h"
#include "engine/core/Time.h"
#include "foundation/G.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

using namespace data;
using data::NativeHelper;
using platform::Settings;

namespace {

class CloudTest : public PlatformTest {
protected:
    // Gives every test a controller of its own, so no request is carried over from the test
    // before.
    CloudTest() { G::Provide(CloudController::CreateIns()); }

    void SendFeedback(const std::string& url, const CloudFeedbackRequest::FeedbackInfo& info = {})
    {
        Settings::Override("feedback_url", url);
        // Clears both results, so a reply to an earlier request cannot pass for the answer to this
        // one.
        Response.reset();
        Error.reset();
        auto request = G::CloudController().getRequest<CloudFeedbackRequest>();
        request.data = info;
        // The callbacks write into the fixture, so it has to exist for as long as a request can
        // still be answered.
        request.sendRequest([this](const CloudResponse& response) { Response = response; },
                            [this](const CloudError& error) { Error = error; });
    }

    void WaitForReplies()
    {
        ASSERT_TRUE(WaitForNetwork([] { return !G::CloudController().isActive(); }));
    }

    CloudResponse ResponseTo(const std::string& body)
    {
        SendFeedback(Server.Answer("/api/feedback", 200, body));
        WaitForReplies();
        // Throws when the request ended in an error, which fails the test at once.
        return Response.value();
    }

    // Waits even when no request goes out: the controller is then idle from the start and the wait
    // ends at once.
    void LookUpCountry(int status, const std::string& body)
    {
        Settings::Override("country_lookup_url", Server.Answer("/json", status, body));
        NativeHelper::FindCountryByApi();
        WaitForReplies();
    }

    LoopbackServer Server;
    std::optional<CloudResponse> Response;
    std::optional<CloudError> Error;
};

TEST_F(CloudTest, FeedbackIsPostedAsJson)
{
    SendFeedback(Server.Answer("/api/feedback", 201, R"({"message":"thanks"})"),
                 {"a@b.c", 4, "More \"uni\"", "os", "12", "unsent", "unsent", "99", "Japan", "pack", "name", "code"});
    WaitForReplies();

    const auto request = Server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(request.body, R"({"email":"a@b.c",
"rating":4,
"feedback":"More \"uni\"",
"os":"os",
"osVersion":"12",
"device":"Simulated device",
"version":")" + std::string(platform::Application::Version()) +
                                R"(",
"timestamp":"99",
"country":"Japan",
"packageName":"pack",
"projectName":"name",
"projectCode":"code"})");
    EXPECT_EQ(Response.value().responseCode, "201");
    EXPECT_EQ(Response->responseMessage, "thanks");
    EXPECT_EQ(Logged(""), 0);
}

TEST_F(CloudTest, AnyBodyOfASuccessIsASuccess)
{
    MDebug::SetEnable(true);
    // The status alone decides success: a body that is not JSON, or is nested too deeply, only
    // leaves the decoded value null.
    EXPECT_TRUE(ResponseTo("<html>").responseDecodedJson.IsNull());
    EXPECT_TRUE(ResponseTo(std::string(100'000, '[')).responseDecodedJson.IsNull());
    const CloudResponse list = ResponseTo("[1]");
    EXPECT_TRUE(list.responseDecodedJson.AsList());
    // A list is decoded but has no members, so there is no data to take from it.
    EXPECT_TRUE(list.responseData.IsNull());

    // The error message is itself JSON inside a string. This one has no message and a code that is
    // not a number, so it is dropped with a log line, and the request still succeeds.
    EXPECT_FALSE(ResponseTo(R"({"errorMessage":"{\"code\":\"bad\"}"})").responseErrorMessage);
    EXPECT_EQ(Logged("<color=red>[Cloud] Cannot parse errorMessage</color>"), 1);
    // A readable message with code 401 is kept and also sets off the renewal of the access token.
    const CloudResponse expired = ResponseTo(R"({"errorMessage":"{\"message\":\"old\",\"code\":401}"})");
    EXPECT_EQ(expired.responseErrorMessage.value().message, "old");
    EXPECT_EQ(Logged("Refreshing access token"), 1);
}

TEST_F(CloudTest, AnErrorStatusIsAFailure)
{
    SendFeedback(Server.Answer("/api/feedback", 500, R"({"message":"broken"})"));
    WaitForReplies();
    EXPECT_FALSE(Response);
    EXPECT_EQ(Error.value().responseErrorCode, "500");
    EXPECT_EQ(Error->responseMessage, "broken");
    // A failed request is sent once and not repeated.
    EXPECT_EQ(Server.Requests().size(), 1u);
}

TEST_F(CloudTest, ASilentServerTimesOutAfterAMinuteOfRealTime)
{
    // With game time stopped, the timeout can come only from a clock that ignores the time scale.
    // It falls between 59.5 and 60.5 seconds.
    engine::Time::SetScale(0.0f);
    SendFeedback(Server.Stall("/api/feedback"));
    Wait(59.5f);
    EXPECT_FALSE(Error);
    Wait(1.0f);
    EXPECT_EQ(Error.value().responseErrorCode, "444");
    EXPECT_EQ(Error->responseError, "Request timed out.");
    EXPECT_FALSE(G::CloudController().isActive());
}

TEST_F(CloudTest, WithoutAnAddressNothingIsSentOrLogged)
{
    NativeHelper::FindCountryByApi();
    SendFeedback("");
    EXPECT_FALSE(G::CloudController().isActive());
    // The error is already there without any wait, so the failure callback runs before sendRequest
    // returns.
    EXPECT_EQ(Error.value().responseError, "No address is set.");
    EXPECT_EQ(Logged(""), 0);
}

TEST_F(CloudTest, TheCountryIsLookedUpUntilItIsKnown)
{
    // The body looks right, but a status of 404 keeps it from being used. The next reply has a
    // good status and no JSON. Both leave the country open for another lookup.
    LookUpCountry(404, R"({"country":"Nowhere"})");
    LookUpCountry(200, "Please log in");
    EXPECT_EQ(NativeHelper::GetCountry(), "Unknown");

    LookUpCountry(200, R"({"country":"Japan","countryCode":"JP"})");
    EXPECT_THAT(FileText("preferences.json").value(), testing::HasSubstr("Japan"));
    LookUpCountry(200, R"({"country":"Peru","countryCode":"PE"})");
    EXPECT_EQ(NativeHelper::GetCountryCode(), "JP");
    // Four lookups were started, but the last found the country known and sent nothing, so the
    // reply naming Peru was never fetched.
    ASSERT_EQ(Server.Requests().size(), 3u);
    EXPECT_EQ(Server.Requests().back().body, "{}");
}

TEST_F(CloudTest, OnlyACountryInItsFormIsStoredAndABadReplyIsLoggedInPart)
{
    MDebug::SetEnable(true);
    // 2 << 20 is 2097152 characters, far longer than the name of a country.
    const std::string huge(2 << 20, 'x');
    const std::string replies[] = {
        R"({"country":")" + huge + R"(","countryCode":"XX"})",
        R"({"country":"Ja\npan","countryCode":"JP"})",
        R"({"country":"Japan","countryCode":"JPN"})",
        R"({"country":"Japan"})",
    };
    for (const std::string& reply : replies) {
        LookUpCountry(200, reply);
        EXPECT_EQ(NativeHelper::GetCountry(), "Unknown") << reply.substr(0, 50);
    }
    // The log holds a stretch of at least 100 characters of the reply but not 1000, so a huge
    // reply is cut before it is logged.
    EXPECT_GE(Logged(std::string(100, 'x')), 1);
    EXPECT_EQ(Logged(std::string(1000, 'x')), 0);

    // The form must still let through accents, spaces and apostrophes.
    LookUpCountry(200, R"({"country":"Côte d'Ivoire","countryCode":"CI"})");
    EXPECT_EQ(NativeHelper::GetCountry(), "Côte d'Ivoire");
    EXPECT_EQ(NativeHelper::GetCountryCode(), "CI");
}

TEST_F(CloudTest, AStoredCountryOutOfFormIsLookedUpAgain)
{
    // Stored values are held to the same form as replies. A pair that breaks it reads as Unknown
    // and does not block the next lookup.
    platform::Preferences::SetString("country_name", std::string(2 << 20, 'x'));
    platform::Preferences::SetString("country_code", "JPN");
    EXPECT_EQ(NativeHelper::GetCountry(), "Unknown");
    EXPECT_EQ(NativeHelper::GetCountryCode(), "Unknown");

    LookUpCountry(200, R"({"country":"Japan","countryCode":"JP"})");
    EXPECT_EQ(Server.Requests().size(), 1u);
    EXPECT_EQ(NativeHelper::GetCountry(), "Japan");
}

} // namespace
