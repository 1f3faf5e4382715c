/*
 * Opens the reward boxes on the milestone screen and checks what the profile holds afterwards.
 * Each test first stores its rewards in the profile, then opens the screen, since the boxes are
 * dealt from that list. Payment is read from the profile, while the counter and the flying coins
 * are read from the screen, because the two do not change at the same moment.
 */
#include "classic/tutorial/RewardMilestone.h"

#include "app/Screens.h"
#include "common/CoinCounter.h"
#include "data/profile/ProfileService.h"
#include "engine/scene/Object.h"
#include "engine/ui/Query.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/utils/StringHelper.h"
#include "foundation/widgets/CollectCoinEffect.h"
#include "foundation/widgets/Scroll.h"
#include "platform/Preferences.h"
#include "support/CoinFlights.h"
#include "support/GameTest.h"

namespace {

using engine::ui::VisibleTexts;
using foundation::SceneManager;
using testing::Contains;

class RewardMilestoneTest : public GameTest {
protected:
    void Open(bool compensation)
    {
        app::RegisterScreens();
        SceneManager::Scene(C::Scenes::TarnelWavePanel, true);
        Wait(2);
        const auto data = std::make_shared<classic::RewardMilestone::Data>();
        data->IsCompensateOldUser = compensation;
        SceneManager::View(C::Scenes::RewardMilestone, false, false, data);
        Wait(4);
    }

    void OpenBox(int number)
    {
        // Boxes are numbered from 1. A missing box ends only this helper, and the calling test
        // runs on with a recorded failure.
        const auto box = engine::ui::FindControl(fmt::format("Box{}", number));
        ASSERT_TRUE(box) << number;
        Tap(box->point);
        Wait(1);
    }

    void TouchGround()
    {
        Tap(engine::ui::FindControl("Continue").value().point);
        Wait(4);
    }

    static bool IsOpen() { return SceneManager::StackNames().back() == C::Scenes::RewardMilestone; }

    static engine::Object& Screen() { return SceneManager::Top()->GetObject(); }

    // Reads the text on the widget and not the profile, so it shows how far the count on the
    // screen has come.
    static std::string Counter()
    {
        return Screen()
            .FindInChildren<common::CoinCounter>()
            ->GetObject()
            .FindInChildren<engine::ui::Text>()
            ->GetText();
    }

    static bool TapToContinue() { return std::ranges::count(VisibleTexts(), "Tap to continue") > 0; }

    static bool CoinsInTheAir() { return !Screen().FindAllInChildren<foundation::CollectCoinEffect>().empty(); }

    /// Where the screen's words stand, but for the counter's own, which the coins are meant to reach.
    static std::vector<engine::Rect> Words()
    {
        std::vector<engine::Rect> words = WordsOn(
            Screen(), [](const engine::Object& text) { return text.FindInParents<common::CoinCounter>() != nullptr; });
        // The scroll counts with its whole rectangle, so a coin over any part of it is a hit.
        words.push_back(
            engine::ui::RectTransform::Of(Screen().FindInChildren<foundation::Scroll>()->GetObject()).CanvasRect());
        return words;
    }

    /// The coins in the air that stand on a word.
    static int CoinsOnWords() { return CoinsOn(Screen(), Words()); }
};

TEST_F(RewardMilestoneTest, SixRewardsTakeTwoRoundsAndEachIsPaidOnce)
{
    int score = 0;
    // The scores run from 10 to 60. Three of the six entries are gold, worth 90 coins together,
    // and the unknown id must neither pay nor block the boxes after it.
    for (const char* id : {"gold", "srk016", "unknown", "chr002", "gold", "gold"}) {
        Profile().AddRewardMilestone({id, 30, 1, score += 10});
    }
    const int coins = Profile().Coin();
    Open(false);
    for (int box = 1; box <= 5; ++box) {
        // Touching the ground while boxes are still closed must not leave the screen or skip a
        // box, otherwise the next OpenBox would fail.
        TouchGround();
        OpenBox(box);
    }
    // Of the first five boxes, the first and the fifth hold gold: 2 x 30 = 60. The sixth reward
    // brings the sum to 90 in the second round.
    EXPECT_EQ(Profile().Coin(), coins + 60);
    EXPECT_TRUE(Profile().HasCharacter("chr002"));
    ASSERT_TRUE(WaitUntil([] { return TapToContinue(); }, 6.0f));

    TouchGround();
    // One reward is left for this round, so there is a first box but no second.
    EXPECT_FALSE(engine::ui::FindControl("Box2"));
    OpenBox(1);
    TouchGround();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Profile().Coin(), coins + 90);
    EXPECT_EQ(Profile().CurrentShurikenId(), "srk016");
}

TEST_F(RewardMilestoneTest, CoinsFlyClearOfTheWordsAndTapToContinueWaitsUntilTheyAreCounted)
{
    int score = 0;
    for (const int gold : {20, 30, 40}) {
        Profile().AddRewardMilestone({"gold", gold, 2, score += 30});
    }
    const int coins = Profile().Coin();
    Open(false);
    OpenBox(1);
    OpenBox(2);
    OpenBox(3);
    // The profile has all of 20 + 30 + 40 at once, although the coins are still flying on the
    // screen.
    EXPECT_EQ(Profile().Coin(), coins + 90);
    const std::string counted = foundation::StringHelper::Grouped(coins + 90);
    ASSERT_TRUE(CoinsInTheAir());
    int coinsOnWords = 0;
    bool tooEarly = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
            // Gathered on each poll, because a check after the wait could not tell whether the
            // words had appeared too soon.
            tooEarly = tooEarly || TapToContinue();
            coinsOnWords += CoinsOnWords();
            return !CoinsInTheAir() && Counter() == counted;
        },
        6.0f));
    EXPECT_FALSE(tooEarly);
    EXPECT_EQ(coinsOnWords, 0);
    EXPECT_TRUE(WaitUntil([] { return TapToContinue(); }, 1.0f));
}

TEST_F(RewardMilestoneTest, CompensationIsNoLongerPendingOncePaid)
{
    Profile().AddRewardMilestone({"gold", 30, 2, 10});
    Profile().AddRewardMilestone({"gold", 12, 2, 20});
    const int coins = Profile().Coin();
    Open(true);
    // Both gold rewards are merged into one line: 30 + 12 = 42.
    EXPECT_THAT(VisibleTexts(), Contains(" Gold x 42"));
    // The restart comes while the screen is still open, so payment must not depend on leaving it.
    Restart();
    EXPECT_EQ(Profile().Coin(), coins + 42);
    EXPECT_TRUE(Profile().ListRewardMilestoneData().empty());
}

TEST_F(RewardMilestoneTest, TheTutorialShurikenIsEquippedEvenIfTheScreenIsNeverLeft)
{
    Profile().AddRewardMilestone({"gold", 30, 1, 6});
    Profile().AddRewardMilestone({"srk016", 0, 1, 12});
    Open(false);
    // Only the second box is opened. The gold of the first stays unpaid, which is why one entry is
    // left in the list after the restart.
    OpenBox(2);
    Restart();
    EXPECT_EQ(Profile().CurrentShurikenId(), "srk016");
    EXPECT_EQ(platform::Preferences::GetInt(C::PlayerPrefKeys::SurikenTutorial), 2);
    EXPECT_EQ(Profile().ListRewardMilestoneData().size(), 1);
}

} // namespace
