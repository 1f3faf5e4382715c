#include "app/Screens.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/SceneManager.h"
#include "support/CoinFlights.h"
#include "support/GameTest.h"

namespace {

using foundation::SceneManager;

using ShopScreenTest = GameTest;

TEST_F(ShopScreenTest, ABoughtPacksCoinsFlyClearOfEveryWord)
{
    app::RegisterScreens();
    SceneManager::Scene(C::Scenes::Shop, true);
    ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
    Wait(0.5f);
    foundation::Controller& shop = *SceneManager::Top();
    // The first of the priced packs, and the last, under its badge.
    for (const char* pack : {"coins_handful", "coins_chest"}) {
        SCOPED_TRACE(pack);
        Tap(engine::ui::FindControl(pack).value().point);
        ASSERT_TRUE(WaitUntil([] { return engine::ui::FindControl("Confirm").has_value(); }, 3.0f));
        Tap(engine::ui::FindControl("Confirm").value().point);
        FlightWatch flight;
        // The store answers a few frames after the confirmation, and the coins take off at once.
        ASSERT_TRUE(WaitUntil([&] { return flight.Look(shop.GetObject()); }, 3.0f));
        ASSERT_TRUE(WaitUntil([&] { return !flight.Look(shop.GetObject()); }, 6.0f));
        EXPECT_GT(flight.seen, 0);
        EXPECT_EQ(flight.onWords, 0);
        ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput));
    }
}

} // namespace
