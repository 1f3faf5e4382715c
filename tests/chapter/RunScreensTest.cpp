/*
 * Opens the popups of a run one at a time, each with data made up by the test, and taps through
 * them without a level behind them. The data object carries both the values to show and the
 * callbacks that the screen calls, so a test learns the outcome from its own counters, the
 * player's coins, the visible texts and the log. Several tests tap a button more than once, since
 * a payment, a reward or a pick must count a single time however quickly the taps follow.
 */
#include "app/Screens.h"
#include "app/TovikBootstrap.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/screens/CardDraft.h"
#include "chapter/screens/LevelComplete.h"
#include "chapter/screens/LevelFailed.h"
#include "engine/animation/Rig.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/XSkeletonGraphic.h"
#include "platform/Settings.h"
#include "services/tracking/TrackingManager.h"
#include "support/GameTest.h"

namespace {

using namespace chapter;
using foundation::SceneManager;
using testing::Contains;
namespace Scenes = C::Scenes;

class RunScreensTest : public GameTest {
protected:
    RunScreensTest()
    {
        Skill.Name = "Quick Hands";
        app::RegisterScreens();
        // A plain screen at the bottom of the stack. Once a popup has closed, this is the one on
        // top again.
        SceneManager::Scene(Scenes::TarnelWavePanel, true);
        Settle();
    }

    // Lets the opening or closing screen finish, so that the next tap is not lost in the
    // transition.
    void Settle()
    {
        Frames(2);
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
    }

    void Open(std::string_view name, foundation::DataPtr data)
    {
        SceneManager::Popup(name, true, std::move(data));
        Settle();
    }

    // Several taps come before the wait, so they hit the control before its screen has had a
    // second to react.
    void Press(std::string_view name, int times = 1)
    {
        TapControl(name, times);
        Wait(1);
    }

    // Adds the difference, which is negative when the player has more than wanted.
    void SetCoins(int coins) { Profile().AddCoin(coins - Profile().Coin()); }
    static std::string Top() { return SceneManager::StackNames().back(); }

    SkillDef Skill;
};

TEST_F(RunScreensTest, AReviveCostsItsRisingPriceOnceAndNeverMoreThanThePlayerHas)
{
    // As the debug build does, the events are logged.
    platform::Settings::Override("debug_build", true);
    services::TrackingManager::Init({});
    // Two revives were already used, so the increment is added twice to the base price.
    const int price = Tables().BlockConfig().ReviveCost + 2 * Tables().BlockConfig().ReviveIncrement;
    int revives = 0;
    const auto data = std::make_shared<LevelFailed::Data>();
    data->ReviveTimes = 2;
    data->OnRetry = [&] { ++revives; };
    Open(Scenes::TarnelLevelFail, data);

    // One coin short leads to the other screen, and the callback must not run.
    SetCoins(price - 1);
    Press("ReviveForCoins");
    EXPECT_EQ(Top(), Scenes::TarnelNotEnoughGold);
    EXPECT_EQ(revives, 0);
    Press("Close");

    SetCoins(2 * price);
    // Three taps with coins for two revives: only one price may go, which leaves exactly the
    // other.
    Press("ReviveForCoins", 3);
    EXPECT_EQ(Profile().Coin(), price);
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(Top(), Scenes::TarnelWavePanel);
    // The screen empties the callback when it uses it, so a later tap has nothing left to call.
    EXPECT_FALSE(data->OnRetry);
    // The payment is reported once, for the first chapter, with the balance that it left.
    EXPECT_EQ(Logged(fmt::format("[TRACK] spend_virtual_currency | virtual_currency_name=coins | value={} | "
                                 "item_id=continue | level_id=0001",
                                 price)),
              1);
    EXPECT_EQ(Logged(fmt::format("[TRACK] bi_resource_event | flow_type=sink | from=n/a | to=continue | "
                                 "virtual_currency_name=coins | value={0} | level_id=0001 | balance={0}",
                                 price)),
              1);
}

TEST_F(RunScreensTest, TheRewardIsTripledOnceAndOnlyForAWholeVideo)
{
    app::TovikBootstrap::Boot();
    const auto data = std::make_shared<LevelComplete::Data>();
    data->CoinReward = 50;
    for (const char* screen : {Scenes::TarnelChapterComplete, Scenes::LevelComplete}) {
        SCOPED_TRACE(screen);
        SetCoins(0);
        Open(screen, data);
        // The first video is closed early and pays nothing, but the button must remain for another
        // try.
        Press("Triple");
        Press("CloseAd");
        EXPECT_EQ(Profile().Coin(), 0);

        Press("Triple", 2);
        Wait(6);
        Press("FinishAd");
        // Tripling 50 pays the two extra shares, 100, while the label shows the whole 150. The
        // second screen gets the same data and must pay the same, so the reward in it may not be
        // changed.
        EXPECT_EQ(Profile().Coin(), 100);
        EXPECT_THAT(engine::ui::VisibleTexts(), Contains(testing::StartsWith("+150")));
        EXPECT_FALSE(engine::ui::FindControl("Triple"));
        SceneManager::Close();
        Settle();
    }
}

TEST_F(RunScreensTest, TheChapterEndDrawsOnlyWhatMovesOnceItStands)
{
    Open(Scenes::TarnelChapterComplete, std::make_shared<LevelComplete::Data>());
    // Triangles in a frame, once the frames have drawn alike for a second: only the falling petals and the cheering
    // ninja between the rays and the dialog.
    const auto drawn = [this] {
        int triangles = 0;
        // Only the count of the last frame is kept, which gives whatever is drawn once and then
        // reused a second to settle.
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            triangles = engine::Screenshot::Take(270, 480).stats.triangles;
        }
        return triangles;
    };
    const int withRays = drawn();
    engine::Object* rays = SceneManager::Top()->GetObject().FindChild("Rays");
    ASSERT_TRUE(rays);
    // Twelve times 39 is 468, far above the limit of 100 that allows for the petals having moved
    // between the two counts.
    rays->SetActive(false);
    // Twelve rays of 39 triangles each, were they drawn in every frame.
    EXPECT_LT(std::abs(withRays - drawn()), 100);
}

TEST_F(RunScreensTest, TheEndOfARunShowsTheCharacterThePlayerWears)
{
    const auto ninjaSkin = [] {
        // A screen may hold several figures. The ninja is known by having the skin chr001 at all,
        // whichever one it wears now. The text returned otherwise matches no skin and fails the
        // comparison.
        for (auto* figure : SceneManager::Top()->GetObject().FindAllInChildren<foundation::XSkeletonGraphic>()) {
            if (figure->Rig().HasSkin("chr001")) {
                return figure->Rig().Skin();
            }
        }
        return std::string("no ninja");
    };
    for (const char* worn : {"chr005", "chr001"}) {
        Profile().AddCharacter(worn);
        Profile().SetCurrentCharacter(worn);
        for (const char* screen : {Scenes::TarnelLevelFail, Scenes::TarnelChapterComplete}) {
            SCOPED_TRACE(std::string(screen) + " " + worn);
            if (std::string_view(screen) == Scenes::TarnelLevelFail) {
                Open(screen, std::make_shared<LevelFailed::Data>());
            } else {
                Open(screen, std::make_shared<LevelComplete::Data>());
            }
            EXPECT_EQ(ninjaSkin(), worn);
            SceneManager::Close(false);
            Settle();
        }
    }
}

TEST_F(RunScreensTest, TheOlderDraftRerollsPicksAndReportsItsClosingOnce)
{
    std::vector<std::string> heard;
    const auto data = std::make_shared<CardDraft::Data>();
    data->OnReroll = [&] { return std::vector<CardDraft::Choice>{{&Skill, 3}}; };
    data->OnPick = [&](const SkillDef& skill) { heard.push_back(skill.Name); };
    // Tells whether the pick callback was already cleared when the closing was reported. The
    // screen must let go of it first, or the text is the wrong one.
    data->OnClosed = [&] { heard.emplace_back(data->OnPick ? "still wired" : "closed"); };
    Open(Scenes::CardDraft, data);
    // The draft opens without choices, so a card exists only after the reroll has supplied one.
    EXPECT_FALSE(engine::ui::FindControl("Card1"));

    Press("Reroll");
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("RANK 3 · Fine · Power"));
    Press("Card1", 2);
    EXPECT_THAT(heard, testing::ElementsAre("Quick Hands", "closed"));
}

TEST_F(RunScreensTest, TheOlderSkillListCountsRepeatedPicksAndSaysSoWhenThereAreNone)
{
    const auto data = std::make_shared<SkillLearned::Data>();
    // The same skill twice, with counts 1 and 3: a single pick shows the bare name, and only a
    // repeated one adds its number.
    data->Entries = {{&Skill, 1}, {&Skill, 3}};
    Open(Scenes::SkillLearned, data);
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::IsSupersetOf({"Quick Hands", "Quick Hands  x3"}));
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Not(Contains(testing::StartsWith("None yet"))));
    SceneManager::Close();
    Settle();

    Open(Scenes::SkillLearned, std::make_shared<SkillLearned::Data>());
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains(testing::StartsWith("None yet")));
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Not(Contains(testing::StartsWith("Quick Hands"))));
}

} // namespace
