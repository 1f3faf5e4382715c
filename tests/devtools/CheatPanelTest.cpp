/*
 * Builds cheat pages by hand from bare objects and checks how they act on their widgets. The
 * widgets are assigned first and AddListener is called after, so that it finds them when it hooks
 * up.
 */
#include "devtools/cheat/CheatPanel.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

using devtools::CheatGamePlay;
using devtools::CheatMktClip;
using devtools::CheatTool;
using engine::Object;

class CheatPanelTest : public EngineTest {};

TEST_F(CheatPanelTest, ThePanelRemovesItselfAndAPageStillClosesWithoutIt)
{
    Object& panel = Object::Create("Cheat");
    panel.Add<CheatTool>();
    Frames(1);
    // From here on the page runs with no panel instance, so its close handler must cope with null.
    EXPECT_EQ(CheatTool::Instance(), nullptr);

    Object& page = Object::Create("CheatGamePlay");
    auto& close = page.AddChild("Close").Add<engine::ui::Button>();
    auto& gamePlay = page.Add<CheatGamePlay>();
    gamePlay.BtnClose = close;
    gamePlay.AddListener();
    close.OnClick.Raise();
    EXPECT_FALSE(page.IsActiveSelf());
    gamePlay.OpenView();
    EXPECT_TRUE(page.IsActiveSelf());
}

TEST_F(CheatPanelTest, TheClipPageFadesTheShowButtonOnRealTime)
{
    Object& page = Object::Create("CheatMktClip");
    auto& hide = page.AddChild("Hide").Add<engine::ui::Toggle>();
    auto& show = page.AddChild("Show").Add<engine::ui::Image>();
    auto& clip = page.Add<CheatMktClip>();
    clip.ToggleIsHiddenCheat = hide;
    clip.BtnShowCheat = show;
    clip.AddListener();
    // With game time stopped, the fade can finish within 1.1 seconds only if it runs on real time.
    // It returns to 0.6, the button's shown alpha, not to 1.
    engine::Time::SetScale(0.0f);
    hide.SetOn(true);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(show.Alpha(), 0.0f);
    hide.SetOn(false);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(show.Alpha(), 0.6f);
}
