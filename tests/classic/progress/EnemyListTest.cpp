/*
 * Builds the enemy list and a single unlock marker on a bare canvas, then checks them through the
 * texts on screen and the number of animated figures below the list.
 */
#include "classic/progress/ItemEnemyTutorialList.h"
#include "classic/progress/UnlockEnemiesUI.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Query.h"
#include "kit/Kit.h"
#include "support/GameTest.h"

namespace {

using engine::ui::VisibleTexts;
using testing::Contains;
using EnemyListTest = GameTest;

TEST_F(EnemyListTest, FollowsTheUnlocksWithOneFigureACard)
{
    auto& canvas = kit::ScreenCanvas(engine::Object::Create("Screen"));
    engine::Object& list = classic::ItemEnemyTutorialList::Build(canvas).GetObject();
    Frames(2);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Salmon Nigiri", "110"}));
    EXPECT_EQ(list.FindAllInChildren<engine::Rig>().size(), 3u);

    // The unlocks happen while the list is hidden, so the growth from 3 figures to 8 has to come
    // from showing it again.
    list.SetActive(false);
    while (Profile().BlockTypeUnlocked() < 6) {
        // The assertion also ends the loop: a refused unlock leaves the test instead of repeating
        // forever.
        ASSERT_TRUE(Profile().CheckAndUnlockNextBlockType(3200));
    }
    list.SetActive(true);
    Frames(2);
    EXPECT_THAT(VisibleTexts(), Contains("Sakura Sweet"));
    EXPECT_EQ(list.FindAllInChildren<engine::Rig>().size(), 8u);
}

TEST_F(EnemyListTest, AMarkerAddsABenchmarkForEachLevel)
{
    auto& marker = classic::UnlockEnemiesUI::Build(kit::ScreenCanvas(engine::Object::Create("Screen")), 2);
    Frames(2);
    EXPECT_THAT(VisibleTexts(), Contains("110"));
    // The level is counted from 0 and shown from 1, so 2 reads as Lv.3.
    marker.SetupItem(2, 2, false);
    EXPECT_THAT(VisibleTexts(), Contains("13710-Lv.3"));
}

} // namespace
