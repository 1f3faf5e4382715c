/*
 * Checks the kit's building blocks: placing boxes, fitting texts, a dialog that covers a menu, and
 * toasts. The sample screens supply the larger layouts. Tests build what they need, let frames or
 * time pass where it matters, and then ask for rectangles, controls or visible texts.
 */
#include "kit/Kit.h"

#include "engine/ui/Query.h"
#include "support/EngineTest.h"
#include "support/SampleScreens.h"

using engine::Object;
using engine::Rect;
using engine::ui::FindControl;
using engine::ui::RectTransform;
using engine::ui::VisibleTexts;
using testing::ElementsAre;

namespace {

using KitTest = EngineTest;

TEST_F(KitTest, APlacePutsTheSamePointOfAThingOnItsParent)
{
    // The expected corners follow from a canvas of 1080 by 1920 with its origin in the centre.
    // TopLeft is (-540, 960), so an offset of (40, -60) puts the box's own top left corner at
    // (-500, 900). In the last case the box fills the canvas within its margins, whatever its
    // pivot.
    const std::pair<kit::Place, Rect> cases[] = {
        {{.size = {100, 50}}, {{-50, -25}, {50, 25}}},
        {{.anchor = kit::TopLeft, .at = {40, -60}, .size = {100, 50}}, {{-500, 850}, {-400, 900}}},
        {{.anchor = kit::Bottom, .size = {kit::Full, 200}, .margin = {40, 0}}, {{-500, -960}, {500, -760}}},
        {{.margin = {40, 60}, .pivot = kit::TopRight}, {{-500, -900}, {500, 900}}},
    };
    auto& canvas = kit::ScreenCanvas(Object::Create("Screen"));
    for (const auto& [place, rect] : cases) {
        EXPECT_EQ(RectTransform::Of(kit::Box(canvas, place)).CanvasRect(), rect);
    }
}

TEST_F(KitTest, NoTextOfTheSampleScreensOverflows)
{
    Object& root = Object::Create("Screen");
    SampleScreens::BuildMenu(root);
    SampleScreens::BuildDialog(root);
    Frames();
    for (auto* text : root.FindAllInChildren<engine::ui::Text>()) {
        EXPECT_FALSE(text->LaidOut().Overflows()) << text->GetText();
    }
}

TEST_F(KitTest, ADialogShutsOutTheScreenBehindItUntilItIsClosed)
{
    SampleScreens::BuildMenu(Object::Create("Menu"));
    SampleScreens::BuildDialog(Object::Create("Dialog"));
    Frames();
    EXPECT_FALSE(FindControl("PLAY"));
    EXPECT_TRUE(FindControl("Claim1"));
    EXPECT_FALSE(FindControl("Claim12"));

    Tap(FindControl("Close").value().point);
    EXPECT_TRUE(FindControl("PLAY"));
    EXPECT_TRUE(FindControl("Reroll"));
    EXPECT_FALSE(FindControl("Free"));
}

TEST_F(KitTest, AToastReplacesTheLastAndEndsInAPausedGame)
{
    // At scale 0 a toast that counted game time would never go away.
    engine::Time::SetScale(0);
    kit::Toast("First");
    kit::Toast("Second", 1);
    Wait(1);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Second"));
    Wait(1);
    EXPECT_THAT(VisibleTexts(), ElementsAre());
}

} // namespace
