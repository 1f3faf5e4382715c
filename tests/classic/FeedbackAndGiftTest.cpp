/*
 * Drives the rating, feedback and free gift dialogs by taps, over a bare screen named Ground that
 * shows when a dialog has closed. The rating test sends its form to a local server and counts both
 * requests and callbacks. The gift tests open a bag, collect the coins and watch where they fly.
 * The last test measures, frame by frame, how well the warnings stand out from their flashing
 * fields.
 */
#include "app/Screens.h"
#include "classic/dialogs/BagItem.h"
#include "classic/dialogs/FreeGift.h"
#include "classic/dialogs/Rating.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Query.h"
#include "engine/ui/TextField.h"
#include "foundation/C.h"
#include "foundation/screens/Screen.h"
#include "platform/Settings.h"
#include "support/CoinFlights.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <cmath>
#include <limits>

using foundation::SceneManager;
using testing::Contains;
using testing::HasSubstr;

namespace {

class FeedbackAndGiftTest : public GameTest {
protected:
    FeedbackAndGiftTest()
    {
        app::RegisterScreens();
        engine::Scene::Register("Ground", [](engine::Object& root) { MakeScreen(root.Add<foundation::Controller>()); });
        SceneManager::Scene("Ground", true);
        Wait(2.0f);
    }

    void Press(std::string_view control)
    {
        Tap(engine::ui::FindControl(control).value().point);
        Wait(1.0f);
    }

    // Relies on the order in which the fields are found: the email first, the message second. A
    // missing field makes at() throw.
    static void FillForm(std::string_view email, std::string_view message)
    {
        const auto fields = SceneManager::Top()->GetObject().FindAllInChildren<engine::ui::TextField>();
        fields.at(0)->SetValue(email);
        fields.at(1)->SetValue(message);
    }
};

TEST_F(FeedbackAndGiftTest, OnlyAValidFormIsSentWithItsStarsAndTheRatingThenEndsOnce)
{
    LoopbackServer server;
    platform::Settings::Override("feedback_url", server.Answer("/feedback", 200, "{}"));
    // Shared with the callback by value, so the counter still exists if the dialog calls back
    // late.
    const auto finished = std::make_shared<int>(0);
    const auto data = std::make_shared<classic::Rating::Data>();
    data->OnRatingFinished = [finished] { ++*finished; };
    SceneManager::View(C::Scenes::Rating, false, true, data);
    Wait(1.0f);
    Press("Star3");

    // The first three forms must be held back, and each differs from the last in one respect: a
    // one-letter domain name, a domain without a dot, or a message of 39 characters instead of 40.
    // The single request counted below shows that just one form went out.
    const std::pair<const char*, std::size_t> forms[]{
        {"a@b.de", 40}, {"ninja@dojo", 40}, {"a@bc.de", 39}, {"a@bc.de", 40}};
    for (const auto& [email, length] : forms) {
        FillForm(email, std::string(length, 'x'));
        Press("Send");
    }
    ASSERT_TRUE(WaitForNetwork([&] { return *finished > 0; }));
    // Leaves time for a second callback or request to arrive, which the exact counts below would
    // catch.
    Wait(3.0f);
    EXPECT_EQ(*finished, 1);
    EXPECT_TRUE(Profile().NeedShowRating());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_THAT(server.Requests().front().body, testing::ContainsRegex("\"rating\": ?3"));
}

TEST_F(FeedbackAndGiftTest, EachGiftStartsWithClosedBags)
{
    // Two gifts in a row within one process, so that an opened bag left over from the first would
    // show up in the second.
    for (const int coins : {25, 70}) {
        const auto data = std::make_shared<classic::FreeGift::Data>();
        data->Coin = coins;
        SceneManager::View(C::Scenes::FreeGift, false, false, data);
        Wait(3.0f);
        EXPECT_THAT(engine::ui::VisibleTexts(), Contains(HasSubstr("Pick a bag")));
        // Copied as a point, since the same spot is tapped twice: the first tap reveals the
        // amount, the second collects it and closes the dialog.
        const engine::Vec2 bag =
            SceneManager::Top()->GetObject().FindInChildren<classic::BagItem>()->GetObject().Position();
        Tap(bag);
        Wait(2.0f);
        EXPECT_THAT(engine::ui::VisibleTexts(), Contains(std::to_string(coins)));
        Tap(bag);
        Wait(2.5f);
        EXPECT_EQ(SceneManager::Top()->SceneName(), "Ground");
    }
}

TEST_F(FeedbackAndGiftTest, TheCollectedCoinsSpillClearOfEveryWord)
{
    const auto data = std::make_shared<classic::FreeGift::Data>();
    data->Coin = 150;
    SceneManager::View(C::Scenes::FreeGift, false, false, data);
    Wait(3.0f);
    engine::Object& gift = SceneManager::Top()->GetObject();
    const engine::Vec2 bag = gift.FindInChildren<classic::BagItem>()->GetObject().Position();
    Tap(bag);
    Wait(2.0f);
    Tap(bag);
    FlightWatch flight;
    // The name is checked first, so the gift is no longer looked at once Ground is on top again.
    ASSERT_TRUE(WaitUntil([&] { return SceneManager::Top()->SceneName() == "Ground" || !flight.Look(gift); }, 3.0f));
    // Without this, a flight in which no coin was seen would pass the check on words.
    EXPECT_GT(flight.seen, 0);
    EXPECT_EQ(flight.onWords, 0);
}

/// A warning must read while its field flashes: its ink, or the outline round it, stands out from the field.
TEST_F(FeedbackAndGiftTest, TheWarningsReadWhileTheirFieldsFlash)
{
    const auto luminance = [](engine::Color color) {
        const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    const auto contrast = [&](engine::Color ink, engine::Color ground) {
        // Blends the ink over the ground by its alpha before measuring. Fully transparent ink
        // becomes the ground itself and yields a contrast of 1, the lowest possible.
        const engine::Color seen = ground + (ink - ground) * ink.a;
        const float one = luminance(seen);
        const float other = luminance(ground);
        // Puts the lighter of the two on top, so the order of the colours does not matter. White
        // on black gives 1.05 / 0.05 = 21.
        return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
    };
    SceneManager::View(C::Scenes::Feedback, false, true);
    Wait(1.0f);
    Tap(engine::ui::FindControl("Send").value().point);
    int flashing = 0;
    float worst = std::numeric_limits<float>::max();
    // Samples one second in steps of a sixtieth, because both the field and its hint may change
    // colour from frame to frame.
    for (int frame = 0; frame < 60; ++frame) {
        Wait(1.0f / 60.0f);
        for (engine::ui::TextField* field :
             SceneManager::Top()->GetObject().FindAllInChildren<engine::ui::TextField>()) {
            const engine::Color ground = field->GetObject().Get<engine::ui::Image>().GetColor();
            const auto& hint =
                field->GetObject().FindChild("Window")->FindChild("Placeholder")->Get<engine::ui::Text>();
            const float ink = contrast(hint.GetColor(), ground);
            // Zero lies below any real contrast, so a hint without an outline is judged by its ink
            // alone.
            const float rim = hint.Style().outline > 0.0f ? contrast(hint.Style().outlineColor, ground) : 0.0f;
            // A field counts as flashing while its green is below 0.9; paler frames are left out
            // of the measure.
            if (ground.g < 0.9f) {
                ++flashing;
                // Takes the better of ink and outline within a frame, then the worst over all
                // frames: 2 and 5 count as 5, but a later frame with 2 and 2.5 brings the result
                // down to 2.5.
                worst = std::min(worst, std::max(ink, rim));
            }
        }
    }
    EXPECT_GT(flashing, 0);
    EXPECT_GE(worst, 3.0f);
}

} // namespace
