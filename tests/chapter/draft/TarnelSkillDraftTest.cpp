/*
 * Drives the skill draft popup as a player would, by taps, the back key and waiting, and checks
 * what it reports through its callbacks. Each test opens it with the same three cards and waits
 * for the reels to stop before it can choose or reroll. Calls keeps the callbacks in the order
 * they came, so one comparison shows both what happened and what did not.
 */
#include "chapter/draft/TarnelSkillDraft.h"

#include "app/Screens.h"
#include "app/TovikBootstrap.h"
#include "chapter/LevelData.h"
#include "chapter/draft/SkillDef.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/TimeScaler.h"
#include "foundation/screens/SceneManager.h"
#include "platform/Settings.h"
#include "services/ads/IAdsService.h"
#include "services/tracking/TrackingManager.h"
#include "support/GameTest.h"

namespace {

using namespace chapter;
using engine::ui::VisibleTexts;
using foundation::SceneManager;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class TarnelSkillDraftTest : public GameTest {
protected:
    // Long enough for the reels to stop and the flash to end; a reroll starts them again, so it is
    // waited out anew after each one.
    static constexpr float SpinAndFlash = 2.1f;

    TarnelSkillDraftTest()
    {
        app::RegisterScreens();
        // The draft has to run with a time scale of zero registered, so its reels cannot depend on
        // scaled time.
        foundation::TimeScaler::Register(0.0f);
    }

    // The ids must be in the shipped catalogue, because the looked-up definition goes into the
    // choice as it is.
    static std::vector<CardDraft::Choice> Cards(std::initializer_list<const char*> ids)
    {
        std::vector<CardDraft::Choice> cards;
        for (const char* id : ids) {
            cards.push_back({.Def = LevelData::Skills().Find(id)});
        }
        return cards;
    }

    void Open()
    {
        const auto data = std::make_shared<CardDraft::Data>();
        data->Choices = Cards({"quick_hands", "black_powder", "master_forge"});
        data->OnPick = [this](const SkillDef& skill) { Calls.push_back(skill.Id); };
        data->OnClosed = [this] { Calls.emplace_back("closed"); };
        // A reroll answers with a single card, which lets a test tell the new hand from the first
        // by the missing Card1.
        data->OnReroll = [this] {
            Calls.emplace_back("reroll");
            return Cards({"ricochet"});
        };
        SceneManager::Popup(C::Scenes::TarnelSkillDraft, true, data);
        // Returns only once the popup accepts input, as an earlier press could be lost.
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
    }

    void Press(std::string_view name, int times = 1) { TapControl(name, times); }

    std::vector<std::string> Calls;
};

TEST_F(TarnelSkillDraftTest, ACardIsPickedOnceAndOnlyAfterTheReelsStop)
{
    Open();
    Wait(1.4f);
    // At 1.4 seconds the reels still turn, so neither the tap nor the back key may pick or close;
    // the final list of calls would show it.
    Tap({0, 0});
    SceneManager::Top()->OnKeyBack();
    EXPECT_THAT(VisibleTexts(), Not(Contains("Quick Hands")));
    Wait(0.4f);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Quick Hands", "Throw 20% faster", "Legendary"}));
    // Cards count from 0, so Card1 is "black_powder". The second press must not pick again.
    Press("Card1", 2);
    Wait(1);

    Open();
    Wait(SpinAndFlash);
    // Once the cards are shown, the back key takes the first card instead of leaving without one.
    SceneManager::Top()->OnKeyBack();
    Wait(1);
    EXPECT_THAT(Calls, ElementsAre("black_powder", "closed", "quick_hands", "closed"));
}

TEST_F(TarnelSkillDraftTest, OnceItsCardsAreShownNothingMovesSoThatItIsKeptAsOnePicture)
{
    Open();
    Wait(SpinAndFlash);
    // The first picture at a size may still wait for some of its glyphs.
    engine::Screenshot::Take(270, 480);
    const engine::Bitmap shown = engine::Screenshot::Take(270, 480).image;
    Wait(0.7f);
    // Compares every pixel across 0.7 seconds, so even a faint idle animation on the cards would
    // fail here.
    EXPECT_EQ(engine::Screenshot::Take(270, 480).image.pixels, shown.pixels);
}

TEST_F(TarnelSkillDraftTest, ARerollIsPaidOnceAndNeedsTheCoins)
{
    platform::Settings::Override("debug_build", true);
    services::TrackingManager::Init({});
    const int cost = Tables().BlockConfig().RerollCost;
    // Brings the balance to exactly two rerolls, whatever the profile held before.
    Profile().AddCoin(2 * cost - Profile().Coin());
    Open();
    for (const int left : {cost, 0}) {
        Wait(SpinAndFlash);
        // The double press must pay once: from 2 * cost it leaves cost, not 0.
        Press("RerollForCoins", 2);
        EXPECT_EQ(Profile().Coin(), left);
    }
    Wait(SpinAndFlash);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Ricochet", "0"}));
    EXPECT_FALSE(engine::ui::FindControl("Card1"));

    // With nothing left, the press opens the other popup and OnReroll is not called a third time.
    Press("RerollForCoins");
    Wait(1);
    EXPECT_EQ(SceneManager::Top()->SceneName(), C::Scenes::TarnelNotEnoughGold);
    EXPECT_THAT(Calls, ElementsAre("reroll", "reroll"));
    // Each payment is reported for the first chapter, with the balance that it left.
    for (const int left : {cost, 0}) {
        EXPECT_EQ(Logged(fmt::format("[TRACK] bi_resource_event | flow_type=sink | from=n/a | to=reroll | "
                                     "virtual_currency_name=coins | value={} | level_id=0001 | balance={}",
                                     cost, left)),
                  1);
    }
    // This event carries no balance, so both payments log the same line and it is counted twice.
    EXPECT_EQ(Logged(fmt::format("[TRACK] spend_virtual_currency | virtual_currency_name=coins | value={} | "
                                 "item_id=reroll | level_id=0001",
                                 cost)),
              2);
}

TEST_F(TarnelSkillDraftTest, OnlyAFinishedVideoRerolls)
{
    app::TovikBootstrap::Boot();
    G::AdsService().LoadRewardedAd();
    Open();
    for (const float watched : {1.0f, 6.0f}) {
        Wait(SpinAndFlash);
        // On the second pass this proves that the video closed after one second gave no reroll;
        // only the one watched for six does.
        EXPECT_TRUE(Calls.empty());
        Press("RerollForAd");
        Wait(watched);
        Press("CloseAd");
    }
    Wait(SpinAndFlash);
    EXPECT_THAT(Calls, ElementsAre("reroll"));
}

} // namespace
