/*
 * Opens the dialogs around a run on top of the wave panel and checks which screen is on top
 * afterwards, which callbacks ran and what happened to coins, quests and logged events. The
 * fixture registers the screens and enters the panel first, so a dialog that closes leads back to
 * a known place. Data goes in through a shared record, while callbacks are mostly set on the open
 * screen, which therefore has to be settled before it is used. Tests with videos must boot the ads
 * before they load one.
 */
#include "app/Screens.h"
#include "app/TovikBootstrap.h"
#include "battle/blocks/BlockKinds.h"
#include "classic/dialogs/GameOver.h"
#include "classic/dialogs/LoadingContent.h"
#include "classic/dialogs/OneMoreChance.h"
#include "classic/dialogs/Pause.h"
#include "classic/dialogs/Rating.h"
#include "classic/dialogs/UnlockEnemy.h"
#include "classic/dialogs/Warning.h"
#include "classic/progress/EndGameReward.h"
#include "common/YesNo.h"
#include "data/quests/QuestService.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/ads/DemoAdCard.h"
#include "services/ads/IAdsService.h"
#include "services/tracking/TrackingManager.h"
#include "support/GameTest.h"

namespace {

using namespace classic;
using foundation::SceneManager;
namespace Scenes = C::Scenes;

class RunDialogsTest : public GameTest {
protected:
    RunDialogsTest()
    {
        app::RegisterScreens();
        SceneManager::Scene(Scenes::TarnelWavePanel, true);
        Settle();
    }

    void Settle()
    {
        // Waits until the top screen takes input, so that the taps that follow are not sent too
        // early. A timeout ends only this helper, not the test that calls it.
        Frames(2);
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
    }

    void Open(std::string_view name, foundation::DataPtr data = nullptr)
    {
        SceneManager::View(name, false, true, std::move(data));
        Settle();
    }

    void Press(std::string_view name)
    {
        TapControl(name);
        Wait(1);
    }

    static void StartAds()
    {
        // The network setting has to stand before the boot, which brings the ads up.
        platform::Settings::Override("network", engine::Json("online"));
        app::TovikBootstrap::Boot();
    }

    void ReadyAds()
    {
        StartAds();
        LoadVideo();
    }

    void LoadVideo()
    {
        // Loading takes a while, so the request is followed by a wait. Tests call this again once
        // a video has been used up.
        G::AdsService().LoadRewardedAd();
        ASSERT_TRUE(WaitUntil([] { return G::AdsService().IsRewardedAdLoaded(); }));
    }

    /// Logs the taps, as the debug build does.
    static void TrackTaps()
    {
        platform::Settings::Override("debug_build", true);
        services::TrackingManager::Init({});
    }

    // Counts the callbacks of a dialog. Each test gets a fresh fixture, so it starts at 0.
    int Outcomes = 0;

    static std::string Top() { return SceneManager::StackNames().back(); }
};

TEST_F(RunDialogsTest, EveryUnlockPositionIsAnnouncedAndTheNoticeClosesItself)
{
    // The end is included on purpose: for N kinds in the order, N + 1 positions are tried, from 0
    // to one past the last index.
    for (int position = 0; position <= std::ssize(battle::BlockOrder()); ++position) {
        const auto data = std::make_shared<UnlockEnemy::Data>();
        data->BlockType = position;
        Open(Scenes::UnlockEnemy, data);
        EXPECT_EQ(Top(), Scenes::UnlockEnemy);
        // Nothing is pressed here, so only the notice's own timer can bring the panel back.
        Wait(3.5f);
        EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
    }
}

TEST_F(RunDialogsTest, EveryTipOfTheWayHomeShowsItsPicture)
{
    SceneManager::Scene(Scenes::LoadingContent, true);
    ASSERT_TRUE(WaitUntil([] { return SceneManager::CurrentSceneName() == Scenes::LoadingContent; }));
    const auto& tips = Tables().LoadingContent().ContentData;
    // With an empty table the loop below would check nothing and still pass.
    ASSERT_FALSE(tips.empty());
    for (std::size_t i = 0; i < tips.size(); ++i) {
        SceneManager::Top()->As<LoadingContent>().ShowTip(i);
        Frames(2);
        EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains(tips[i].Name));
    }
}

TEST_F(RunDialogsTest, PauseStaysOpenForHomeAndHelpAndClosesOnResume)
{
    const auto data = std::make_shared<Pause::Data>();
    data->Score = 42;
    Open(Scenes::Pause, data);
    SceneManager::Top()->As<Pause>().OnResume = [this] { ++Outcomes; };
    // Help can only be pressed next if Pause is still open after Home. Close then takes away the
    // help screen on top, and Resume closes Pause itself.
    Press("Home");
    Press("Help");
    EXPECT_EQ(Top(), Scenes::HowTo);
    EXPECT_EQ(platform::Preferences::GetInt(C::PlayerPrefKeys::HelpTutorial), 1);
    Press("Close");
    Press("Resume");
    // Home and Help must not count as a resume, so the callback has run once.
    EXPECT_EQ(Outcomes, 1);
    EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
}

TEST_F(RunDialogsTest, OneMoreChanceIsSoldOnlyAfterItsWaitAndAtItsFullPrice)
{
    G::QuestService().InstanceFirstQuestList();
    platform::Preferences::SetInt(C::PlayerPrefKeys::QuestTutorial, 2);
    // The price rises by 20 with each unlocked position, so at position 1 it is 200.
    const int price = 180 + 20 * Profile().GetCurrentBlockTypeUnlocked();
    // Brings the purse to one coin below the price, whatever it held before: at a price of 200 it
    // holds 199.
    Profile().AddCoin(price - 1 - Profile().Coin());
    Open(Scenes::OMCPopup, std::make_shared<OneMoreChance::Data>());
    SceneManager::Top()->As<OneMoreChance>().OnPayCoin = [this] { ++Outcomes; };
    // The button is missing during the wait, not just disabled.
    EXPECT_FALSE(engine::ui::FindControl("Pay"));
    Wait(C::GameConfig::OMCTimer);
    Press("Pay");
    // One coin short opens the shop dialog on top of the offer. The offer stays open underneath,
    // so after one more coin the same button works.
    EXPECT_EQ(Top(), Scenes::TarnelNotEnoughGold);
    SceneManager::Close(false);
    Settle();
    Profile().AddCoin(1);
    Press("Pay");
    EXPECT_EQ(Outcomes, 1);
    // The purse held exactly the price, so anything left or missing would show here.
    EXPECT_EQ(Profile().Coin(), 0);
    EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
}

TEST_F(RunDialogsTest, GameOverOpensTheBoxesThenCountsTheScoreAndLeadsHomeThroughTheRating)
{
    int score = 0;
    for (const char* id : {"gold", "srk016", "chr002", "gold"}) {
        Profile().AddRewardMilestone({id, 30, 1, score += 10});
    }
    // This play count makes Home lead to the rating first instead of straight to the loading
    // screen.
    Profile().AddPlayTime(C::GameConfig::GamesCompletedShowRating);
    const auto data = std::make_shared<GameOver::Data>();
    data->Score = 95;
    data->IsBreakBestScore = true;
    Open(Scenes::OverPopup, data);
    SceneManager::Top()->As<GameOver>().OnReturnHome = [this] { ++Outcomes; };
    Wait(8);
    // The boxes open on top of the game over dialog by themselves, before the score is shown.
    ASSERT_EQ(Top(), Scenes::RewardMilestone);
    // Four rewards were stored, so there are four boxes, and Continue then uncovers the game over
    // dialog again.
    for (const char* control : {"Box1", "Box2", "Box3", "Box4", "Continue"}) {
        Press(control);
    }
    Wait(3);
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains("95"));
    Press("Home");
    Wait(1);
    ASSERT_EQ(Top(), Scenes::Rating);
    // The way home is on hold while the rating is open. The callback runs only after the rating
    // has been answered.
    EXPECT_EQ(Outcomes, 0);
    SceneManager::Top()->As<Rating>().OnNotNow();
    EXPECT_TRUE(WaitUntil([] { return SceneManager::CurrentSceneName() == Scenes::LoadingContent; }));
    EXPECT_EQ(Outcomes, 1);
}

TEST_F(RunDialogsTest, OneMoreChanceWaitIsCutShortByATapBesideThePanelOnly)
{
    TrackTaps();
    Open(Scenes::OMCPopup, std::make_shared<OneMoreChance::Data>());
    // The origin lies on the panel, and a point 920 units from it vertically lies beside it.
    const engine::Vec2 onThePanel{0, 0};
    const engine::Vec2 beside{0, -920};
    Tap(onThePanel);
    Wait(0.5f);
    EXPECT_FALSE(engine::ui::FindControl("Pay"));
    // The first tap ends the wait and the second finds nothing left to skip. So the skip is logged
    // once, and the offer stays open with its button showing.
    for (int tap = 0; tap < 2; ++tap) {
        Tap(beside);
        Wait(0.5f);
    }
    EXPECT_TRUE(engine::ui::FindControl("Pay"));
    EXPECT_EQ(Logged("content_type=btn_omc_skip"), 1);
    EXPECT_EQ(Top(), Scenes::OMCPopup);
}

TEST_F(RunDialogsTest, OneMoreChanceRevivesForAWholeVideoOrOneThatNeverStartedButNotForASkippedOne)
{
    ReadyAds();
    struct Case {
        const char* video;
        bool failsToStart;
        float watchSeconds;
        const char* press;
        bool revives;
    };
    // The last case has no button to press, because a video that fails to start shows no ad
    // screen. It still revives, as the player did not choose to skip.
    const Case cases[]{{"watched to the end", false, 8, "FinishAd", true},
                       {"skipped", false, 0, "CloseAd", false},
                       {"never started", true, 0, nullptr, true}};
    for (const auto& [video, failsToStart, watchSeconds, press, revives] : cases) {
        SCOPED_TRACE(video);
        // Set in every round, so the failure of one case does not carry over to another.
        platform::Settings::Override("ads_display_failure", failsToStart);
        int revived = 0;
        int gaveUp = 0;
        Open(Scenes::OMCPopup, std::make_shared<OneMoreChance::Data>());
        auto& offer = SceneManager::Top()->As<OneMoreChance>();
        // These callbacks hold references to counters of this round, so the offer has to be closed
        // before the round ends.
        offer.OnWatchAd = [&revived] { ++revived; };
        offer.OnClose = [&gaveUp] { ++gaveUp; };
        Press("Watch");
        Wait(watchSeconds);
        if (press) {
            Press(press);
        }
        Wait(1);
        // Exactly one of the two callbacks runs, and it runs once.
        EXPECT_EQ(revived, revives ? 1 : 0);
        EXPECT_EQ(gaveUp, revives ? 0 : 1);
        EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
        // The next round needs a video ready before its offer opens.
        LoadVideo();
    }
}

TEST_F(RunDialogsTest, GameOverOffersTheEndGameRewardOnlyForCoinsAVideoAndALuckyDraw)
{
    // Boots the ads without loading a video, since the first case needs there to be none.
    StartAds();
    constexpr int Lucky = 1;
    constexpr int Unlucky = 0;
    struct Case {
        int gold;
        int draw;
        bool hasVideo;
        const char* next;
        // The draw is taken from the pool only when there are both coins and a video. Without
        // either one the pool keeps its single entry, and an unlucky draw is used up although no
        // reward is offered.
        std::size_t drawsLeft;
    };
    // No video is ready until one is asked for.
    const Case cases[]{{40, Lucky, false, Scenes::LoadingContent, 1},
                       {0, Lucky, true, Scenes::LoadingContent, 1},
                       {40, Unlucky, true, Scenes::LoadingContent, 0},
                       {40, Lucky, true, Scenes::EndGameReward, 0}};
    for (const auto& [gold, draw, hasVideo, next, drawsLeft] : cases) {
        SCOPED_TRACE(testing::Message() << gold << " coins, draw " << draw << ", video " << hasVideo);
        SceneManager::Scene(Scenes::TarnelWavePanel, true);
        Settle();
        // A loaded video stays until it is shown, so the case without one has to come before those
        // that load one. This line stops the test if that order is broken.
        ASSERT_FALSE(!hasVideo && G::AdsService().IsRewardedAdLoaded());
        if (hasVideo && !G::AdsService().IsRewardedAdLoaded()) {
            LoadVideo();
        }
        // A pool with a single entry makes the outcome of the draw certain.
        Profile().GetGameOverPool() = {draw};
        const auto data = std::make_shared<GameOver::Data>();
        data->Gold = gold;
        Open(Scenes::OverPopup, data);
        int left = 0;
        SceneManager::Top()->As<GameOver>().OnReturnHome = [&left] { ++left; };
        Wait(3);
        const auto home = engine::ui::FindControl("Home");
        ASSERT_TRUE(home);
        Tap(home->point);
        // A second tap at the same point must not lead home twice. The point was looked up
        // beforehand, because the button may be gone after the first tap.
        Tap(home->point);
        Wait(1);
        EXPECT_EQ(left, 1);
        EXPECT_EQ(Profile().GetGameOverPool().size(), drawsLeft);
        // The reward opens on the stack above the current scene, while going home changes the
        // scene itself, so the two are looked up differently.
        if (std::string_view(next) == Scenes::EndGameReward) {
            EXPECT_EQ(Top(), Scenes::EndGameReward);
            EXPECT_EQ(SceneManager::Top()->As<classic::EndGameReward>().Argument<EndGameReward::Data>()->Gold, gold);
        } else {
            EXPECT_EQ(SceneManager::CurrentSceneName(), next);
        }
    }
}

TEST_F(RunDialogsTest, AQuestRowCountsDownToTheNextQuestAndThenShowsIt)
{
    G::QuestService().InstanceFirstQuestList();
    platform::Preferences::SetInt(C::PlayerPrefKeys::QuestTutorial, 2);
    const std::string claimed = Profile().GetAllQuestID().front();
    // Claiming leaves the quest's row without a quest, which is what makes it show the countdown.
    G::QuestService().ClaimQuest(claimed);
    Open(Scenes::Pause, std::make_shared<Pause::Data>());
    Wait(1);
    const auto shownTime = [] {
        for (const std::string& text : engine::ui::VisibleTexts()) {
            // Finds the clock by its shape, two digits between colons as in 07:59:58, and gives an
            // empty string if no text fits.
            if (text.size() == 8 && text[2] == ':' && text[5] == ':') {
                return text;
            }
        }
        return std::string();
    };
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains("Next quest in"));
    const std::string before = shownTime();
    Wait(2);
    // The clock has a fixed width, so comparing the strings compares the times: 07:59:56 sorts
    // before 07:59:58.
    EXPECT_LT(shownTime(), before);
    EXPECT_FALSE(before.empty());

    // Creates the next quest at once instead of waiting for the countdown. Pause stays open, so
    // the row has to notice the change by itself.
    const std::string successor = G::QuestService().CreateNewQuest(claimed);
    ASSERT_FALSE(successor.empty());
    Wait(1);
    const data::QuestData* quest = G::QuestService().GetQuestDataByID(successor);
    ASSERT_TRUE(quest);
    // The quest's level is the index of its target, and at() throws if the level is beyond the
    // list.
    const int target = quest->TargetScore.at(static_cast<std::size_t>(Profile().GetLevelQuestByID(successor)));
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains(quest->Describe(target)));
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Not(testing::Contains("Next quest in")));
    EXPECT_EQ(platform::Preferences::GetInt(C::PlayerPrefKeys::NewQuest + successor), 0) << "the mark was not shown";
}

TEST_F(RunDialogsTest, AQuestRowCountsWhatTheRunningGameHasDoneBeyondTheSavedProgress)
{
    G::QuestService().InstanceFirstQuestList();
    platform::Preferences::SetInt(C::PlayerPrefKeys::QuestTutorial, 2);
    const std::string id = Profile().GetAllQuestID().front();
    const data::QuestData* quest = G::QuestService().GetQuestDataByID(id);
    ASSERT_TRUE(quest);
    const int target = quest->TargetScore.at(static_cast<std::size_t>(Profile().GetLevelQuestByID(id)));
    // From 3 on, target - 2 is at least 1, so the saved progress is never zero or negative.
    ASSERT_GE(target, 3);
    const auto opened = [this, &id](int saved, int inRun) {
        // The update takes a difference, so the progress already there is subtracted to end
        // exactly at `saved`.
        Profile().UpdateQuestProgress(id, saved - Profile().GetProgressScoreByID(id));
        G::QuestService().SetProgressOneGameQuest({{id, inRun}});
        Open(Scenes::Pause, std::make_shared<Pause::Data>());
        Wait(1);
        // The texts are taken before the dialog closes, and it closes so that the next call opens
        // a new one with the new numbers.
        const auto texts = engine::ui::VisibleTexts();
        SceneManager::Close(false);
        Settle();
        return texts;
    };
    const auto shows = [&](int progress) { return fmt::format("{}/{}", progress, target); };
    // The larger count wins. With a target of 10, saved 8 and 9 in the run show 9/10, a run count
    // of -1 leaves 8/10, and saved 10 with 1 in the run shows 10/10.
    EXPECT_THAT(opened(target - 2, target - 1), testing::Contains(shows(target - 1)));
    EXPECT_THAT(opened(target - 2, -1), testing::Contains(shows(target - 2))) << "a game without a count of its own";
    EXPECT_THAT(opened(target, 1), testing::Contains(shows(target))) << "a reached target stays reached";
}

TEST_F(RunDialogsTest, TheConfirmDialogsRunOnlyTheActionsOfTheirOwnOpening)
{
    struct Case {
        const char* dialog;
        bool withActions;
        /// Null for the back key.
        const char* press;
        // How often each action is expected to run. The back key counts as No in the yes/no
        // dialog, but runs neither action in the exit dialog.
        int yes;
        int no;
    };
    // The openings without actions follow ones with them, so a stale action would show.
    const Case cases[]{{Scenes::TarnelYesNo, true, "Yes", 1, 0},   {Scenes::TarnelYesNo, false, "Yes", 0, 0},
                       {Scenes::TarnelYesNo, true, nullptr, 0, 1}, {Scenes::TarnelYesNo, false, nullptr, 0, 0},
                       {Scenes::TarnelYesNo, false, "No", 0, 0},   {Scenes::Exit, true, "No", 0, 1},
                       {Scenes::Exit, true, nullptr, 0, 0},        {Scenes::Exit, false, "Yes", 0, 0}};
    for (const auto& [dialog, withActions, press, yes, no] : cases) {
        SCOPED_TRACE(testing::Message() << dialog << (withActions ? " with" : " without") << " actions, "
                                        << (press ? press : "back"));
        int yesRuns = 0;
        int noRuns = 0;
        // The exit dialog gets a record type of its own. The string_view makes this compare the
        // characters of the names and not their addresses.
        const std::shared_ptr<common::YesNo::Data> data = dialog == std::string_view(Scenes::Exit)
                                                              ? std::make_shared<common::Exit::Data>()
                                                              : std::make_shared<common::YesNo::Data>();
        if (withActions) {
            // The actions travel with the record and are attached when the screen is shown, so an
            // opening without this hook has none of its own.
            data->OnShown = [&](foundation::Controller& screen) {
                auto& confirm = screen.As<common::MessageDialog>();
                confirm.OnYesBtnClicked = [&yesRuns] { ++yesRuns; };
                confirm.OnNoBtnClicked = [&noRuns] { ++noRuns; };
            };
        }
        Open(dialog, data);
        if (press) {
            Press(press);
        } else {
            // There is no control to tap for the back key, so the screen's handler is called
            // directly.
            SceneManager::Top()->OnKeyBack();
            Wait(1);
        }
        EXPECT_EQ(yesRuns, yes);
        EXPECT_EQ(noRuns, no);
        EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
    }
}

TEST_F(RunDialogsTest, AMessageOpenedWithAnotherRecordKeepsItsLastTextsAndItsButtonStillCloses)
{
    const auto notice = std::make_shared<Warning::Data>();
    notice->Content = "The wasabi is hot.";
    Open(Scenes::Warning, notice);
    Press("OK");
    const auto question = std::make_shared<common::YesNo::Data>();
    question->Content = "Meant for another dialog.";
    // Warning gets a record of a type it does not expect. It must ignore it and keep the text of
    // the opening before.
    Open(Scenes::Warning, question);
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains(notice->Content));
    Press("OK");
    EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
}

TEST_F(RunDialogsTest, NotEnoughGoldPaysOnlyAWholeVideoOnceAndIsClosedOnceByADoubleTap)
{
    ReadyAds();
    TrackTaps();
    const int before = Profile().Coin();
    const auto offer = [this] {
        SceneManager::Popup(Scenes::TarnelNotEnoughGold, true);
        Settle();
        Press("WatchAd");
    };
    offer();
    // One second more than the video lasts, so that it counts as watched to the end.
    Wait(platform::DemoAdCard::RewardedSeconds + 1.0f);
    Press("FinishAd");
    // The dialog stays while the coins are counted and closes by itself within the next five
    // seconds.
    EXPECT_EQ(Top(), Scenes::TarnelNotEnoughGold) << "closed before the count";
    Wait(5);
    EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
    const int paid = Profile().Coin() - before;
    EXPECT_EQ(paid, Tables().BlockConfig().WatchAdCoin);
    // The payment must be tracked once in each of the two event forms. A second line would mean
    // that it was reported twice.
    EXPECT_EQ(Logged("[TRACK] earn_virtual_currency | from=rv_watch | virtual_currency_name=coins"), 1);
    EXPECT_EQ(Logged("[TRACK] bi_resource_event | flow_type=source | from=rv_watch"), 1);

    LoadVideo();
    offer();
    Press("CloseAd");
    EXPECT_EQ(Top(), Scenes::TarnelNotEnoughGold);
    // A video closed early pays nothing, so the purse still holds only the first payment, and the
    // dialog remains for another try.
    EXPECT_EQ(Profile().Coin(), before + paid);
    const auto close = engine::ui::FindControl("Close");
    ASSERT_TRUE(close);
    Tap(close->point);
    // The second tap lands where the button was. It must neither log another close nor close the
    // panel below.
    Tap(close->point);
    Wait(1);
    EXPECT_EQ(Logged("[TRACK] select_content | content_type=btn_neg_close"), 1);
    EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
}

} // namespace
