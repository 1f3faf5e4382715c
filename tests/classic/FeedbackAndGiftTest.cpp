#include "app/Screens.h"
#include "classic/dialogs/BagItem.h"
#include "classic/dialogs/FreeGift.h"
#include "classic/dialogs/Rating.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Query.h"
#include "engine/ui/TextField.h"
#include "foundation/C.h"
#include "foundation/screens/Screen.h"
#include "platform/Settings.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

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
    const auto finished = std::make_shared<int>(0);
    const auto data = std::make_shared<classic::Rating::Data>();
    data->OnRatingFinished = [finished] { ++*finished; };
    SceneManager::View(C::Scenes::Rating, false, true, data);
    Wait(1.0f);
    Press("Star3");

    const std::pair<const char*, std::size_t> forms[]{
        {"a@b.de", 40}, {"ninja@dojo", 40}, {"a@bc.de", 39}, {"a@bc.de", 40}};
    for (const auto& [email, length] : forms) {
        FillForm(email, std::string(length, 'x'));
        Press("Send");
    }
    ASSERT_TRUE(WaitForNetwork([&] { return *finished > 0; }));
    Wait(3.0f);
    EXPECT_EQ(*finished, 1);
    EXPECT_TRUE(Profile().NeedShowRating());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_THAT(server.Requests().front().body, testing::ContainsRegex("\"rating\": ?3"));
}

TEST_F(FeedbackAndGiftTest, EachGiftStartsWithClosedBags)
{
    for (const int coins : {25, 70}) {
        const auto data = std::make_shared<classic::FreeGift::Data>();
        data->Coin = coins;
        SceneManager::View(C::Scenes::FreeGift, false, false, data);
        Wait(3.0f);
        EXPECT_THAT(engine::ui::VisibleTexts(), Contains(HasSubstr("Pick a bag")));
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

} // namespace
