/*
 * Feeds the dojo room's carousel made-up shurikens, some of them placeholders with the id
 * "comingsoon", and checks which name the room shows. The fixture opens the room over the main
 * menu and finds the list and the carousel in it; the tests then replace the entries and raise the
 * snap event themselves instead of scrolling.
 */
#include "app/Screens.h"
#include "data/tables/items/Shuriken.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/XScrollRect.h"
#include "hub/legacy/dojo/DojoItemList.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

#include <deque>

namespace {

using foundation::SceneManager;
using hub::legacy::DojoEntry;
using hub::legacy::DojoKind;
using testing::Contains;

/// The room's carousel, given shurikens of its own.
class DojoCarouselTest : public GameTest {
protected:
    // A constructor cannot use ASSERT macros, so each test begins by checking that both pointers
    // were found.
    DojoCarouselTest()
    {
        for (const char* key :
             {"katana_tutorial", "powerup_tutorial", "suriken_tutorial", "character_tutorial", "background_tutorial"}) {
            platform::Preferences::SetInt(key, 2);
        }
        app::RegisterScreens();
        SceneManager::Scene(C::Scenes::TarnelMainMenu, true);
        WaitUntil(SceneManager::TopTakesInput);
        SceneManager::View(C::Scenes::Dojo, true, false);
        WaitUntil(SceneManager::TopTakesInput);
        engine::Object& room = SceneManager::Top()->GetObject();
        List = room.FindInChildren<hub::legacy::DojoItemList>();
        Carousel = room.FindInChildren<foundation::XScrollRect>();
    }

    // Replaces the carousel's entries, one for each id in the given order. Image and price are the
    // same for all, so tests tell items apart by name: "a" shows as "Star a".
    void Show(const std::vector<std::string>& ids)
    {
        std::vector<DojoEntry> entries;
        for (const std::string& id : ids) {
            // Kept for the whole test: the panel may still show an earlier one.
            data::Shuriken& item = Items.emplace_back();
            item.Id = id;
            item.Name = id == "comingsoon" ? "Coming soon" : "Star " + id;
            item.ImagePath = "items/srk001";
            item.Price = 10;
            entries.emplace_back(DojoKind::Shuriken, item);
        }
        List->SetData(entries);
        Wait(0.5f);
    }

    // A deque, because adding at its end leaves references to earlier items valid, where a vector
    // could move them. It grows with every Show and is not cleared between calls.
    std::deque<data::Shuriken> Items;
    hub::legacy::DojoItemList* List = nullptr;
    foundation::XScrollRect* Carousel = nullptr;
};

TEST_F(DojoCarouselTest, APlaceholderHandsItsTurnToTheLastRealItem)
{
    ASSERT_TRUE(List && Carousel);
    Show({"a", "b", "comingsoon", "comingsoon"});
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("Star a"));
    // Index 3 is the second placeholder; the turn must pass back over index 2 to "b" at index 1.
    Carousel->OnSnapToItem.Raise(3);
    Wait(0.5f);
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("Star b"));

    // Here the placeholder comes first and no snap is raised: the choice must still be "b", the
    // last real item, and not "a", its neighbour.
    Show({"comingsoon", "a", "b"});
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("Star b"));
}

TEST_F(DojoCarouselTest, ACarouselOfPlaceholdersSelectsNothing)
{
    ASSERT_TRUE(List && Carousel);
    Show({"comingsoon", "comingsoon"});
    Carousel->OnSnapToItem.Raise(1);
    Wait(0.5f);
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Not(Contains("Coming soon")));
}

} // namespace
