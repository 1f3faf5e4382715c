/*
 * Runs the registration client and the feedback manager against a loopback server that answers,
 * refuses or stalls by path. Registration ends in one of three events, which its fixture turns
 * into short texts to compare. Feedback is stored until a delivery succeeds, so its tests restart
 * the platform and watch the stored text and the requests. Replies arrive over a real connection,
 * so the tests wait for an outcome instead of counting frames.
 */
#include "engine/core/Time.h"
#include "platform/Base64.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "services/sdk/OrvaneApp.h"
#include "services/sdk/backend/FeedbackManager.h"
#include "services/sdk/backend/OrvaneGameService.h"
#include "support/LoopbackServer.h"
#include "support/SdkTest.h"

using namespace services::sdk;
using namespace testing;
using platform::Preferences;

class RegistrationTest : public SdkTest {
protected:
    static constexpr const char* Users = "/api/users";
    static constexpr const char* Welcome = R"({"success":true,"result":{"orvane_id":"user-42"}})";

    RegistrationTest()
    {
        // The credentials and addresses have to be in place before the host starts, because the
        // client is taken from the running host. Answer also returns the address of its path,
        // which becomes the root of the API.
        platform::Settings::Override("ogs_password", "pâss");
        Client = &StartHost({{"ogs_root_api", Server.Answer("/api", 404, "")},
                             {"ogs_api_users", "users"},
                             {"ogs_user_name", "ninja"},
                             {"analytics_project_id", "project"},
                             {"max_retry_count", "1"}})
                      .OrvaneGameService();
        // A fresh registration is noted as "new", a remembered one as "old" and a failure as its
        // code and message, so one comparison checks both the kind and the content.
        Client->OnRegisterSuccessEvent.Subscribe(&_listener,
                                                 [this](const auto& id) { Outcomes.push_back("new " + id); });
        Client->OnRegisterIgnoreByCache.Subscribe(&_listener,
                                                  [this](const auto& id) { Outcomes.push_back("old " + id); });
        Client->OnRegisterFailedEvent.Subscribe(&_listener, [this](auto code, const auto& message) {
            Outcomes.push_back(fmt::format("{} {}", static_cast<int>(code), message));
        });
    }

    /// Registers, and gives the event that ends it.
    std::string Register()
    {
        Outcomes.clear();
        Client->RegisterUser();
        // If no event arrives in time, the text "nothing" matches no expectation and the test
        // fails with a readable value.
        return WaitForNetwork([this] { return !Outcomes.empty(); }) ? Outcomes.back() : "nothing";
    }

    LoopbackServer Server;
    OrvaneGameService* Client = nullptr;
    Names Outcomes;

private:
    engine::Owner _listener;
};

TEST_F(RegistrationTest, RegistersOnceAndRemembersTheUserWithoutLoggingSecrets)
{
    Server.Answer(Users, 200, Welcome);
    // This call is still under way when Register makes the next one, and the two must share a
    // single request.
    Client->RegisterUser();
    EXPECT_EQ(Register(), "new user-42");
    Clock.Advance(1000.0);
    EXPECT_EQ(Register(), "old user-42");
    Frames(3);

    const auto requests = Server.Requests();
    ASSERT_THAT(requests, SizeIs(1));
    // The accented letter is sent as the single Latin-1 byte E2, not as its two UTF-8 bytes,
    // before the Base64 step.
    EXPECT_EQ(requests[0].headers.at("AUTHORIZATION"), "Basic " + platform::Base64::Encode("ninja:p\xE2ss"));
    EXPECT_EQ(requests[0].body, R"({"m_platform":2,"email":"","social_id":"","phone_number":"","project_id":"project",)"
                                R"("ios_idfa":"","ios_idfv":"","android_advertising_id":""})");
    // The remembered answer sends no second event.
    EXPECT_THAT(AnalyticsEvents(), ElementsAre("OGS_RegisterUserSuccess"));
    EXPECT_EQ(Logged("user-42") + Logged("pâss"), 0);
}

TEST_F(RegistrationTest, RefusalsAndUnreadableRepliesFailWithoutARetry)
{
    AllowError("[OGS] OGS Parse Json Error: ");
    // Everything that is not a well-formed success or refusal gets the same parse error, including
    // an empty id and an id with a line break. A proper refusal joins the server's code and
    // message: 7 and "bad" give "7_bad".
    const std::pair<const char*, const char*> cases[] = {
        {"<html>", "50 ParseJsonException"},
        {R"({"success":true})", "50 ParseJsonException"},
        {R"({"success":true,"result":{"orvane_id":""}})", "50 ParseJsonException"},
        {R"({"success":true,"result":{"orvane_id":"user\n42"}})", "50 ParseJsonException"},
        {R"({"success":"yes"})", "50 ParseJsonException"},
        {"[]", "50 ParseJsonException"},
        {R"({"success":false,"err":{"err_code":7,"message":"bad"}})", "9999 7_bad"},
    };
    for (const auto& [reply, outcome] : cases) {
        Server.Answer(Users, 200, reply);
        EXPECT_EQ(Register(), outcome) << reply;
    }
    Wait(5.0f);
    // After the wait, one log line for each reply proves that none of these failures was tried
    // again.
    EXPECT_EQ(Logged("[OGS] Registering user"), std::ssize(cases));
    EXPECT_EQ(ParametersOf("OGS_RegisterUserFailed"), R"({"error_message":"7_bad"})");

    platform::Settings::Override("network", "offline");
    EXPECT_EQ(Register(), "51 NoInternet");
}

TEST_F(RegistrationTest, ServerErrorsAreRetriedUpToTheLimit)
{
    Server.Answer(Users, 500, "");
    Client->RegisterUser();
    EXPECT_TRUE(WaitForNetwork([this] { return Logged("[OGS] No more chances to retry!") == 1; }));
    // A limit of one retry allows two requests in all.
    EXPECT_THAT(Server.Requests(), SizeIs(2));
    // Running out of retries raises none of the three events.
    EXPECT_THAT(Outcomes, IsEmpty());
}

TEST_F(RegistrationTest, ARequestThatTimesOutInGameTimeMakesWayForItsRetry)
{
    Server.Stall(Users);
    Client->RegisterUser();
    engine::Time::SetScale(0.0f);
    ASSERT_TRUE(WaitForNetwork([this] { return !Server.Requests().empty(); }));
    // Game time stands still, so these 150 real seconds must not use up the timeout.
    Wait(150.0f);
    engine::Time::SetScale(1.0f);
    // Now 29 seconds of game time have passed; the two after the new answer cross the limit.
    Wait(29.0f);
    EXPECT_EQ(Logged("[OGS] Register user has been timeout!"), 0);

    Server.Answer(Users, 200, Welcome);
    Wait(2.0f);
    EXPECT_EQ(Logged("[OGS] Register user has been timeout!"), 1);
    WaitForNetwork([this] { return !Outcomes.empty(); });
    // The abandoned request must not end in an event of its own, so the retry's success stands
    // alone.
    EXPECT_THAT(Outcomes, ElementsAre("new user-42"));
}

class SdkFeedbackTest : public SdkTest {
protected:
    // Reads the stored feedback directly from the preferences, which survive a restart.
    static std::string Pending() { return Preferences::GetString(FeedbackManager::KEY_PENDING_FEEDBACK); }

    FeedbackManager& Restart(const std::string& endpoint)
    {
        RestartPlatform();
        return StartHost({{"api_endpoint", endpoint}}).FeedbackManager();
    }

    // The server lives as long as the test, so its list of requests runs on across the restarts.
    LoopbackServer Server;
};

TEST_F(SdkFeedbackTest, UndeliveredFeedbackIsKeptUntilItHasBeenSent)
{
    Restart(Server.Answer("/down", 503, "")).PostFeedback("a@b.c", "More rice", 5, "1.0", "menu");
    ASSERT_TRUE(WaitForNetwork([] { return !Pending().empty(); }));
    const std::string feedback = Pending();
    EXPECT_THAT(feedback, StartsWith(R"({"email":"a@b.c","feedback":"More rice","rating":5,"os":"android",)"));
    EXPECT_THAT(feedback, HasSubstr(R"("country":"United States","version":"1.0","timestamp":1736164800,)"));

    // The game ends while the second attempt is under way.
    Restart(Server.Stall("/slow"));
    // Nothing is posted in this run: the host sends the stored feedback again by itself at its
    // start.
    ASSERT_TRUE(WaitForNetwork([this] { return Server.Requests().size() == 2; }));
    Restart(Server.Answer("/up", 200, "not JSON"));
    // Status 200 is enough to clear the store; the body need not be readable.
    EXPECT_TRUE(WaitForNetwork([] { return Pending().empty(); }));
    EXPECT_EQ(Logged("[FeedbackManager] Send feedback finished!"), 1);
    // The stored text is sent again byte for byte, so it keeps the timestamp of the moment it was
    // written.
    EXPECT_EQ(Server.Requests().back().body, feedback);
}

TEST_F(SdkFeedbackTest, ATimeOutKeepsTheFeedbackAndAnOddSuccessDropsIt)
{
    Restart(Server.Stall("/slow")).PostFeedback("", "Hello", 3, "1.0", "");
    // Longer than the request may take; the timeout must leave the text in the store.
    Wait(125.0f);
    EXPECT_THAT(Pending(), HasSubstr("Hello"));

    Restart(Server.Answer("/empty", 204, ""));
    // Another success code is logged as an error but still counts as delivered, or the same
    // feedback would be sent at every start.
    EXPECT_TRUE(WaitForNetwork([] { return Pending().empty(); }));
    EXPECT_EQ(Logged("Send feedback error with response code: 204"), 1);
}
