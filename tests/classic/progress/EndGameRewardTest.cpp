/*
 * Drives the end-game reward offer through its view and checks what each way of leaving it does to
 * the player's coins, stamina and stored offer. The fixture boots the app with an offer already
 * chosen in the profile, opens the view with 40 gold and 5 seconds left, and notes the coin
 * balance. Each test then presses controls by name or lets time pass, and most compare the result
 * with that balance through one shared check. One second of the countdown is already spent when a
 * test body starts.
 */
#include "classic/progress/EndGameReward.h"

#include "app/Screens.h"
#include "app/TovikBootstrap.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "services/ads/IAdsService.h"
#include "support/GameTest.h"

namespace {

using foundation::SceneManager;

class EndGameRewardTest : public GameTest {
protected:
    EndGameRewardTest()
    {
        // The offer has to be in the profile before the boot and before the view opens, since the
        // view is given only the gold and where it was opened.
        RestartWith([](data::ProfileData& profile) { profile.ChosenEndGameReward = "double_and_stamina"; });
        platform::Settings::Override("network", engine::Json("online"));
        app::TovikBootstrap::Boot();
        Wait(3);
        app::RegisterScreens();
        SceneManager::Scene(C::Scenes::TarnelWavePanel, true);
        G::AdsService().LoadRewardedAd();
        Wait(3);
        Profile().SetRemainEndGameRewardTime(5);
        const auto data = std::make_shared<classic::EndGameReward::Data>();
        data->Gold = 40;
        data->OpenInMainMenu = true;
        SceneManager::View(C::Scenes::EndGameReward, true, true, data);
        Wait(1);
        // Read last, so that the checks measure only what the offer itself pays.
        Coins = Profile().Coin();
    }

    void Press(std::string_view name)
    {
        TapControl(name);
        Wait(1);
    }

    // The back of the stack is the view on top. coinsPaid is a difference from the balance noted
    // by the constructor, not a total.
    void ExpectClosed(int coinsPaid, std::string_view nextOffer) const
    {
        EXPECT_NE(SceneManager::StackNames().back(), C::Scenes::EndGameReward);
        EXPECT_EQ(Profile().Coin(), Coins + coinsPaid);
        EXPECT_EQ(Profile().GetChosenEndGameReward(), nextOffer);
    }

    int Coins = 0;
};

TEST_F(EndGameRewardTest, AWholeVideoPaysThePrizeHoweverLongItTakes)
{
    const int stamina = Profile().CurrentStamina();
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains("x2 = 80"));
    Press("Watch");
    // Eight seconds outlast the 5 of the offer, so the prize is paid only if the countdown does
    // not close the offer while the video runs.
    Wait(8);
    Press("FinishAd");
    Wait(4);
    ExpectClosed(80, "");
    EXPECT_EQ(Profile().CurrentStamina(), stamina + 1);
}

TEST_F(EndGameRewardTest, AVideoCutShortLosesThePrize)
{
    Press("Watch");
    Press("CloseAd");
    ExpectClosed(0, "");
}

TEST_F(EndGameRewardTest, SoDoesWaitingTooLong)
{
    Wait(6);
    ExpectClosed(0, "");
}

TEST_F(EndGameRewardTest, WithNoTimeLeftItWaitsWithoutAClock)
{
    // Declines the view that is still open first, so that the next one starts from the new number
    // of seconds.
    const auto reopen = [this](float secondsLeft) {
        Press("No thanks");
        Profile().SetRemainEndGameRewardTime(secondsLeft);
        const auto data = std::make_shared<classic::EndGameReward::Data>();
        data->OpenInMainMenu = true;
        SceneManager::View(C::Scenes::EndGameReward, true, true, data);
    };
    reopen(0);
    Wait(3);
    EXPECT_EQ(SceneManager::StackNames().back(), C::Scenes::EndGameReward);
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Not(testing::Contains("0s")));

    reopen(5);
    Wait(1);
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains("4s"));
}

TEST_F(EndGameRewardTest, DecliningKeepsItForNextTime)
{
    Press("No thanks");
    // Waits past the 5 seconds: a countdown still running after the refusal would use up the
    // offer, as it does when the player waits too long.
    Wait(6);
    ExpectClosed(0, "double_and_stamina");
}

TEST_F(EndGameRewardTest, AfterARunItLeadsHomeWithTheRunsCoins)
{
    Press("No thanks");
    const auto data = std::make_shared<classic::EndGameReward::Data>();
    // OpenInMainMenu keeps its default here, and declining then puts the loading scene at the
    // bottom of the stack and stores the run's 25 coins for it.
    data->Gold = 25;
    SceneManager::View(C::Scenes::EndGameReward, true, false, data);
    Wait(1);
    Press("No thanks");
    EXPECT_EQ(SceneManager::StackNames().front(), C::Scenes::LoadingContent);
    EXPECT_EQ(platform::Preferences::GetInt(C::PlayerPrefKeys::EarnCoinPrevGame), 25);
}

} // namespace
