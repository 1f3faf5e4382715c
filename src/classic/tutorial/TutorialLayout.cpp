/*
 * Assembles the tutorial scene, with the arena and the player's stage first and the display over
 * them after that. The order follows the references: the stage needs the arena, the score needs
 * the field, and the ring and the reward bar need the score. The tutorial is added last, when
 * everything it refers to exists.
 */
#include "battle/Arena.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "classic/dialogs/PaperScroll.h"
#include "classic/run/LevelPanel.h"
#include "classic/run/Score.h"
#include "classic/tutorial/RewardedMilestoneTutorial.h"
#include "classic/tutorial/Tutorial.h"
#include "classic/tutorial/TutorialGuide.h"
#include "common/CoinCounter.h"
#include "common/TopBarGamePlayUI.h"
#include "engine/ui/Slider.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "player/Joystick.h"

namespace classic {

void BuildTutorial(engine::Object& root)
{
    auto& arena = root.AddChild("Arena").Add<battle::Arena>(battle::Arena::Mode::Tutorial);
    // Local, as is the layout below, because the tutorial keeps its own copies of both.
    const player::Stage stage(root, arena);

    engine::Object& hud = kit::Box(kit::ScreenCanvas(root), {.name = "Hud"});
    common::TopBarGamePlayUI::AddShade(hud);
    Score& score = Score::Build(hud, arena.Field());
    arena.Ring().SetScore(score);
    common::CoinCounter::Build(hud);
    auto& bar = kit::Bar(hud, kit::Jade, {.anchor = kit::Top, .at = {-20, -226}, .size = {780, 40}});
    bar.GetObject().Add<RewardedMilestoneTutorial>(bar, score);

    // The guide takes the stick's position in the field, not on the canvas, and converts it itself
    // when shown.
    const Tutorial::Layout layout{
        .score = score,
        .levelPanel = LevelPanel::Build(stage.EnergyCircle),
        .pause = widgets::IconButton(hud, "ui/pause", kit::Quiet,
                                     {.name = "Pause", .anchor = kit::TopLeft, .at = {58, -54}, .size = {112, 112}}),
        .help = BuildMessageScroll(hud, {.name = "Help", .at = {0, 520}, .size = {920, 220}}),
        .guide = TutorialGuide::Build(hud, stage.Joystick.GetObject().Position())};
    foundation::MakeScreen(root.Add<Tutorial>(arena, stage, layout));
}

} // namespace classic
