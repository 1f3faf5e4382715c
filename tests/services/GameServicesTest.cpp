/*
 * Runs the game's services against files, stored preferences and a simulated clock: purchases,
 * remote values, notifications, leaderboard and tracking. Tests prepare the files a service reads,
 * let time pass or restart the game, and then look at the profile, the preferences, the files
 * written or the lines logged. Restarting matters most, since several rules are about what must
 * survive it or must not happen twice. Tracking events count only after startTracking, which has
 * to be called again after a restart.
 */
#include "data/profile/ProfileService.h"
#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/ControllerSupporter.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/notifications/INotificationPlugin.h"
#include "services/leaderboard/GameCenterManager.h"
#include "services/notifications/ILocalNotificationService.h"
#include "services/remote/IRemoteConfigService.h"
#include "services/store/IIAPService.h"
#include "services/tracking/GameSession.h"
#include "services/tracking/INamedScreen.h"
#include "services/tracking/TrackingManager.h"
#include "support/ServicesTest.h"

#include <fmt/core.h>

using platform::Preferences;
using services::TrackingManager;

namespace {

/// A confirm dialog that its opener names.
class NamedDialog final : public foundation::Controller, public services::INamedScreen {
public:
    std::string name;
    std::string ScreenName() const override { return name; }
};

class GameServicesTest : public ServicesTest {
protected:
    // Returns right after the tap on the dialog's button, before any further frame, so the caller
    // decides how far the purchase gets. If no control has that name, value() throws and the test
    // ends there.
    void buy(const std::string& answer)
    {
        Wait(0.5f);
        G::IAPService().BuyProductId("coins_handful");
        Wait(0.5f);
        Tap(engine::ui::FindControl(answer).value().point);
    }

    /// Restarts on the files as they are now, as after a crash.
    void kill()
    {
        // Read before the restart and put back during it, so the next run finds the profile as it
        // was at the kill, whatever closing the old run wrote to it.
        const std::string profile = FileText(C::FilePaths::Profile).value();
        Restart([&] { PutFile(C::FilePaths::Profile, profile); });
    }

    static void startTracking()
    {
        platform::Settings::Override("debug_build", true);
        TrackingManager::Init({});
    }
};

TEST_F(GameServicesTest, APurchaseIsGrantedExactlyOnceWheneverTheGameIsKilled)
{
    Restart();
    int coins = Profile().Coin();
    // Before the store has answered, between the grant and the consumption, and after both.
    for (const int frames : {0, 8, 30}) {
        buy("Confirm");
        Frames(frames);
        kill();
        Wait(1);
        // The expected sum is raised inside the check, which evaluates its arguments once; three
        // rounds therefore add 3000 in all.
        EXPECT_EQ(Profile().Coin(), coins += 1000) << frames;
        // A second kill, after the grant: the purchase must neither be paid again nor be lost.
        kill();
        Wait(1);
        EXPECT_EQ(Profile().Coin(), coins) << frames;
    }
    EXPECT_EQ(Logged("coins_handful-"), 0) << "A token was logged";
}

TEST_F(GameServicesTest, PurchasesLeftByAnEarlierRunAreGrantedWithOneSave)
{
    // Counts the saves by their entries in the breadcrumb file. A missing file counts as none.
    const auto saves = [this] {
        const std::string crumbs = FileText("breadcrumbs.jsonl").value_or("");
        int count = 0;
        for (std::size_t at = crumbs.find("Save Data"); at != std::string::npos;
             at = crumbs.find("Save Data", at + 1)) {
            ++count;
        }
        return count;
    };
    const int coins = Profile().Coin();
    Restart([this] {
        // One purchase of an unknown product, then 150 of a known one, 151 in all.
        std::string owned = R"([{"sku": "coins_unknown", "token": "u"})";
        for (int i = 0; i < 150; ++i) {
            owned += fmt::format(R"(, {{"sku": "coins_handful", "token": "t{}"}})", i);
        }
        PutFile("purchases.json", owned + "]");
    });
    // Taken after the restart, so that saves made while closing and starting do not count.
    const int savesBefore = saves();
    Wait(2);
    // The first of the file, which the shop does not sell, stays.
    EXPECT_EQ(Profile().Coin(), coins + 99 * 1000);
    // The grants have to share a save: one save for each would give 99.
    EXPECT_LE(saves() - savesBefore, 2);
    EXPECT_EQ(Logged("purchases.json holds 151 purchases, more than the store keeps; the first 100 are kept"), 1);
    // Granted purchases are consumed and the 50 beyond the limit are dropped, so none of the known
    // product is left.
    EXPECT_THAT(FileText("purchases.json").value(), testing::Not(testing::HasSubstr("coins_handful")));
}

TEST_F(GameServicesTest, ACancelledPurchaseFailsAndPaysNothing)
{
    const engine::Owner shop;
    const int coins = Profile().Coin();
    std::string failed;
    // The failure has to reach the callback with the product's id, so that the opener can tell
    // which purchase it was.
    G::IAPService().SetPurchaseFailedCallback(&shop, [&](const std::string& sku) { failed = sku; });
    buy("Cancel");
    Wait(1);
    EXPECT_EQ(failed, "coins_handful");
    EXPECT_EQ(Profile().Coin(), coins);
}

TEST_F(GameServicesTest, RemoteValuesArePublishedOverTheDefaults)
{
    Restart([&] { PutFile("remote_config.json", R"({"padding_banner_x_value_android": 2.5})"); });
    G::RemoteConfigService().FetchData();
    // The platform's ending is cut from the key, and 2.5 is stored as the whole number 2.
    EXPECT_EQ(Preferences::GetInt("padding_banner_x_value"), 2);
    // Not in the file, so the default has to be there.
    EXPECT_EQ(Preferences::GetInt("reward_ads_amount"), 5);
}

TEST_F(GameServicesTest, NotificationsAreScheduledInTheBackgroundAndCancelledOnReturn)
{
    // Moves the clock to 36 seconds before midnight, as 0.01 hours are left of the twelve.
    SkipHours(11.99);
    // Stamina has to be missing, or there would be no refill to announce; counting from now puts
    // the refill after midnight.
    Profile().CostStaminaPerGamePlay();
    Profile().SetTimePreviousCountStamina(engine::DateTime::Now());
    Engine->SetPaused(true);
    const auto schedule = engine::Json::Parse(FileText("notifications.json").value()).Items();
    // Seven regular entries and, at the end, the one for full stamina.
    ASSERT_EQ(schedule.size(), 8u);
    EXPECT_EQ(schedule.back().At("content").AsString(), "Stamina is full, fight now!");
    // Days count from Sunday as 1, so Monday is 2. The refill falls past midnight, on Tuesday,
    // which is 3; taking today's weekday would give 2.
    EXPECT_EQ(schedule.back().At("weekday").AsInt(), 3) << "It is Monday, a few seconds before midnight";
    Engine->SetPaused(false);
    EXPECT_TRUE(engine::Json::Parse(FileText("notifications.json").value()).Items().empty());
}

TEST_F(GameServicesTest, ANotificationRowWithoutTextsDoesNotEndTheScheduling)
{
    data::LocalNotification row;
    // Three days and no text: the row still counts once for each day, which gives the total of 3.
    row.DaysOfWeek = {1, 2, 3};
    engine::TaskGroup tasks;
    tasks.Start(G::LocalNotificationService().Initialize({row}));
    G::LocalNotificationService().SetupAllNotifications();
    EXPECT_EQ(Preferences::GetInt("total_notification"), 3);
}

TEST_F(GameServicesTest, AFailedLastNotificationLeavesNoneUncancelled)
{
    struct Flaky final : platform::INotificationPlugin {
        void SetNotification(const platform::Notification& notification) override
        {
            // The last of the seven; the six before it are already pending when this throws.
            if (notification.Id == 6) {
                throw std::runtime_error("full");
            }
            Pending.insert(notification.Id);
        }
        // Erasing an id that is not there does nothing, so cancelling the failed one as well does
        // no harm.
        void CancelPendingNotification(int id) override { Pending.erase(id); }
        void RemoveAllBadges() override {}
        std::set<int> Pending;
    };
    const Flaky& plugin = platform::INotificationPlugin::Install<Flaky>();
    Engine->SetPaused(true);
    EXPECT_EQ(plugin.Pending.size(), 6u);
    Engine->SetPaused(false);
    // The failure must not keep the service from remembering what it had scheduled, or these six
    // would stay.
    EXPECT_TRUE(plugin.Pending.empty());
}

TEST_F(GameServicesTest, TheLeaderboardComesInPagesAndAroundThePlayer)
{
    engine::Json board;
    for (int i = 0; i < 120; ++i) {
        // Scores fall from 1000 to 762 in steps of 2, so they are all even and an odd score cannot
        // tie.
        board.Add(engine::Json::Object{{"id", std::to_string(i)}, {"name", "Rival"}, {"score", 1000 - 2 * i}});
    }
    PutFile("leaderboard.json", board.Dump());
    services::GameCenterManager& games = G::GameCenterManager();
    games.PostScoreToLeaderboard(901);
    // A lower score must not replace the better one; with 5 the player would come last, at 121.
    games.PostScoreToLeaderboard(5);
    Frames(2);
    games.LoadLeaderboardGlobal();
    games.LoadLeaderboardNearMe();
    ASSERT_TRUE(WaitUntil([&] { return games.IsLoadingGlobalDone; }));
    // The first page is there before the rest, so a screen can show it while more is loading.
    EXPECT_EQ(games.DataLeaderboardGlobal.size(), 25u);
    ASSERT_TRUE(WaitUntil([&] { return games.IsLoadingGlobalMoreDone && games.IsLoadingNearMeDone; }));
    // Loading stops at 100, although the board holds more.
    EXPECT_EQ(games.DataLeaderboardGlobal.size(), 100u);
    EXPECT_EQ(games.DataLeaderboardNearMe.at(12).Name, "You");
    // The rivals from 1000 down to 902 are 50, so 901 ranks 51. Twelve of them come before the
    // player in this list.
    EXPECT_EQ(games.DataLeaderboardNearMe.at(12).Rank, 51);
}

TEST_F(GameServicesTest, OnceOnlyEventsStayOnceAcrossARestart)
{
    for (int launch = 0; launch < 2; ++launch) {
        // Sent before tracking has started, in both launches, and must be dropped, not kept for
        // later.
        TrackingManager::TrackTapButton("too_early");
        startTracking();
        TrackingManager::TrackReachWave(5, 60);
        TrackingManager::TrackTapButtonDojo("btn_dojo_equip", "Red Katana");
        Restart();
    }
    EXPECT_EQ(Logged("[TRACK] Reach_wave_5 | time_since_install=60"), 1);
    // A plain event, by contrast, comes once in each launch; the space in the name is logged as an
    // underscore.
    EXPECT_EQ(Logged("content_type=btn_dojo_equip:Red_Katana"), 2);
    EXPECT_EQ(Logged("too_early"), 0);
}

TEST_F(GameServicesTest, SessionsAlternateAndAnEarlyPauseKeepsTheLastLaunchsTime)
{
    // Stands for the play time that the last launch left behind.
    Preferences::SetFloat(C::PlayerPrefKeys::GameSession::Duration, 100);
    startTracking();
    auto& session = engine::Object::Create("SessionGame").Add<services::GameSession>();
    // A pause before Init must not write this session's short time over the stored 100, which Init
    // has yet to add to the total.
    Engine->SetPaused(true);
    Engine->SetPaused(false);
    session.Init();
    EXPECT_EQ(Preferences::GetFloat(C::PlayerPrefKeys::GameSession::TotalDuration), 100);
    Wait(30.3f);
    Engine->SetPaused(true);
    Engine->SetPaused(false);
    // 30.3 seconds are rounded up to 31, which falls just past the first half minute.
    EXPECT_EQ(Logged("SESSION_END | DURATION=31 | DURATION_RANGE_MINUTES=1"), 1);
    EXPECT_EQ(Logged("SESSION_START | FIRST_SS_OF_DAY=1"), 1);
    // Coming back from the pause opens a second session on the same day, hence the 0.
    EXPECT_EQ(Logged("SESSION_START | FIRST_SS_OF_DAY=0"), 1);
}

TEST_F(GameServicesTest, OpenedScreensAreReportedUnderTheirAnalyticsNames)
{
    startTracking();
    const auto open = [](const char* scene, std::string ownName) {
        auto& screen = engine::Object::Create(scene).Add<NamedDialog>();
        screen.name = std::move(ownName);
        foundation::ControllerSupporter::OnOpen().Raise(screen);
    };
    open("GameOver", "");
    open("Loading", "");
    open("gameover", "");
    open("YesNo", "");
    open("YesNo", "warning_return_home");
    open("Loading", "scr_soft_permission");
    // Once, so only one of the two spellings of the scene is known: the lookup minds upper and
    // lower case.
    EXPECT_EQ(Logged("[TRACK] screen_view | screen_name=scr_game_over"), 1);
    EXPECT_EQ(Logged("[TRACK] screen_view | screen_name=scr_soft_permission"), 2);
    EXPECT_EQ(Logged("[TRACK] screen_view | screen_name=warning_return_home"), 1);
    // Six screens were opened, so two of them go unreported.
    EXPECT_EQ(Logged("[TRACK] screen_view"), 4);
}

TEST_F(GameServicesTest, SessionLengthsTutorialsAndPlayTimeFollowTheirRules)
{
    startTracking();
    TrackingManager::TrackSessionStart(9);
    Preferences::SetInt(C::PlayerPrefKeys::NumberGameOfDay, 4);
    TrackingManager::TrackSessionStart(10);
    // A later session on the same day must leave the day's counter alone; the first one of the
    // next day sets it back to 0.
    EXPECT_EQ(Preferences::GetInt(C::PlayerPrefKeys::NumberGameOfDay), 4);
    SkipHours(24);
    TrackingManager::TrackSessionStart(10);
    EXPECT_EQ(Logged("SESSION_START | FIRST_SS_OF_DAY=1"), 2);
    EXPECT_EQ(Logged("SESSION_START | FIRST_SS_OF_DAY=0 | TIME_OF_DAY=10"), 1);
    EXPECT_EQ(Preferences::GetInt(C::PlayerPrefKeys::NumberGameOfDay), 0);

    // Seconds are rounded up to the next half minute: 31 gives 1 and 91 gives 2. The ends differ:
    // 0 still gives 0.5, and a full 60 already gives 1.5.
    for (const auto& [seconds, range] :
         {std::pair{0, "0.5"}, {30, "0.5"}, {31, "1"}, {60, "1.5"}, {90, "1.5"}, {91, "2"}, {95, "2"}}) {
        TrackingManager::TrackSessionEnd(seconds);
        EXPECT_EQ(Logged(fmt::format("SESSION_END | DURATION={} | DURATION_RANGE_MINUTES={}", seconds, range)), 1)
            << seconds;
    }

    namespace Keys = C::PlayerPrefKeys;
    for (const char* flag : {Keys::KatanaTutorial, Keys::SurikenTutorial, Keys::CharacterTutorial,
                             Keys::PowerUpTutorial, Keys::QuestTutorial, Keys::FirstQuestComplete}) {
        Preferences::SetInt(flag, 2);
    }
    TrackingManager::TrackTutorialComplete();
    TrackingManager::TrackTutorialComplete();
    // One flag below 2 is enough to hold the event back. The two calls before it both reported, so
    // the event is not limited to once.
    Preferences::SetInt(Keys::QuestTutorial, 1);
    TrackingManager::TrackTutorialComplete();
    EXPECT_EQ(Logged("[TRACK] tutorial_complete"), 2);

    // Halves go to the even neighbour; a negative running time counts as none.
    Preferences::SetFloat("active_play_seconds_total", 10.5f);
    EXPECT_EQ(TrackingManager::GetActivePlaySecondsSoFar(-5), 10);
    Preferences::SetFloat("active_play_seconds_total", 11.5f);
    EXPECT_EQ(TrackingManager::GetActivePlaySecondsSoFar(-5), 12);
    // Zero and negative amounts add nothing. The stored 11.5 becomes 13.5 with the 2 below, and
    // the running second makes 14.5, which goes to the even 14.
    TrackingManager::AddActivePlaySeconds(0);
    TrackingManager::AddActivePlaySeconds(-3);
    TrackingManager::AddActivePlaySeconds(2);
    EXPECT_EQ(TrackingManager::GetActivePlaySecondsSoFar(1), 14);
}

TEST_F(GameServicesTest, AdValuesComeFromTheTableOnceItIsThere)
{
    // No table yet, so the fallback is used; this early call must not keep the table from being
    // read later.
    EXPECT_FLOAT_EQ(TrackingManager::GetCPCByCountry("US", "Banner", "Android"), 0.01f);
    PutFile(C::FilePaths::CPCData, "Format,Country,Platform,CPC (USD)\nBanner,US,Android,0.05\n");
    EXPECT_FLOAT_EQ(TrackingManager::GetCPCByCountry("US", "Banner", "Android"), 0.05f);
    // The table has no row for this country, so the fallback applies again.
    EXPECT_FLOAT_EQ(TrackingManager::GetCPCByCountry("FR", "Banner", "Android"), 0.01f);
}

} // namespace
