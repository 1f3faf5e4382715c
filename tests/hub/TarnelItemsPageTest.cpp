/*
 * Buys the last shuriken from the items page and checks three results: ownership, the scroll
 * position and the tracked events. Settings and tracking are set up before the menu opens, and the
 * page is then reached through TarnelNav and scrolled. Buying goes through the item's detail
 * screen and back, so the reference to the grid must stay valid throughout.
 */
#include "app/Screens.h"
#include "engine/scene/Object.h"
#include "engine/ui/Query.h"
#include "engine/ui/ScrollView.h"
#include "foundation/C.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/SceneManager.h"
#include "hub/TarnelNav.h"
#include "platform/Settings.h"
#include "services/tracking/TrackingManager.h"
#include "support/GameTest.h"

namespace {

using foundation::SceneManager;

class TarnelItemsPageTest : public GameTest {
protected:
    TarnelItemsPageTest() { app::RegisterScreens(); }

    void Press(std::string_view name)
    {
        TapControl(name);
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
        Wait(1);
    }
};

TEST_F(TarnelItemsPageTest, BuyingAnItemIsReportedAndLeavesTheGridWhereThePlayerScrolledIt)
{
    platform::Settings::Override("debug_build", true);
    services::TrackingManager::Init({});
    Profile().AddCoin(1'000'000);
    SceneManager::Scene(C::Scenes::TarnelMainMenu, true);
    ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
    Wait(1);
    hub::TarnelNav::Go(hub::TarnelMainMenu::Tab::Items);
    Frames(2);

    const std::vector<engine::ui::ScrollView*> scrolls =
        SceneManager::Top()->GetObject().FindAllInChildren<engine::ui::ScrollView>();
    ASSERT_EQ(scrolls.size(), 1u);
    engine::ui::ScrollView& grid = *scrolls.front();
    grid.SetNormalizedPosition({0.0f, 0.0f});
    Frames(2);

    const data::Shuriken& last = Tables().Shurikens().back();
    // Both conditions make the purchase a real one: an item already owned or priced at zero would
    // have no spending to report.
    ASSERT_FALSE(Profile().HasShuriken(last.Id));
    ASSERT_GT(last.Price, 0);
    Press(last.Id);
    ASSERT_EQ(SceneManager::StackNames().back(), C::Scenes::TarnelItemDetail);
    Press("Buy");
    EXPECT_TRUE(Profile().HasShuriken(last.Id));
    // The scroll was set to 0 before the purchase, so a grid that jumped elsewhere on the way back
    // would fail here.
    EXPECT_NEAR(grid.NormalizedPosition().y, 0.0f, 0.01f);
    EXPECT_EQ(Logged(fmt::format("[TRACK] spend_virtual_currency | virtual_currency_name=coins | value={} | "
                                 "item_id=purchase_shuriken | level_id=n/a",
                                 last.Price)),
              1);
    // The balance is read after the purchase, so the event must carry the coins left once the
    // price is gone.
    EXPECT_EQ(Logged(fmt::format("[TRACK] bi_resource_event | flow_type=sink | from=n/a | to=purchase_shuriken | "
                                 "virtual_currency_name=coins | value={} | level_id=n/a | balance={}",
                                 last.Price, Profile().Coin())),
              1);
}

} // namespace
