/*
 * Builds the objects of the classic game screen in code and hands them to GameplayController. The
 * order follows who needs whom: the arena comes first, the stage is set on it, and the score reads
 * the arena's field before the unlock progress and the event spawner take the score. What the
 * controller has to reach is gathered in a Layout of references, and the controller is added last,
 * when all of it exists.
 */
#include "battle/Arena.h"
#include "battle/coins/Coin.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "classic/dialogs/PassionTutIcon.h"
#include "classic/parade/EventSpawner.h"
#include "classic/run/GameplayController.h"
#include "classic/run/LevelPanel.h"
#include "classic/run/Score.h"
#include "classic/run/SurviveQuestController.h"
#include "classic/run/UnlockProgress.h"
#include "common/CoinPanel.h"
#include "common/TopBarGamePlayUI.h"
#include "engine/scene/Object.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "foundation/C.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Scroll.h"
#include "foundation/widgets/Widgets.h"
#include "kit/Kit.h"
#include "player/EnergyCircle.h"

namespace classic {

using engine::Object;

namespace {

constexpr const char* HelpText = "Now it's for real!\nKeep every enemy away from you, and hit the items for power-ups.";

common::CoinPanel& buildCoins(Object& top)
{
    // The component goes on the pill's own object and is given the pill's text for its number.
    auto& pill = kit::Pill(top, "ui/coin", "0", {.name = "Coins", .anchor = kit::TopRight, .at = {-58, -68}});
    return pill.GetObject().Add<common::CoinPanel>(widgets::AsText(pill.Text));
}

// The parts of the help panel that the controller works with; the panel's objects own them.
struct Help {
    foundation::Scroll& scroll;
    foundation::XButton& close;
};

Help buildHelp(engine::Canvas& canvas)
{
    Object& panel =
        kit::Panel(canvas, {.name = "Help", .anchor = kit::Top, .at = {0, -380}, .size = {900, 420}}).GetObject();
    // Clips text and button to the panel's rectangle, the same one the scroll below is given.
    panel.Add<engine::ui::Mask>();
    kit::Label(panel, HelpText, kit::Prose, {.anchor = kit::Top, .at = {0, -40}, .size = {780, 190}});
    auto& close =
        widgets::Button(panel, "OK", {}, {.name = "OK", .anchor = kit::Top, .at = {0, -250}, .size = {320, 124}});
    auto& scroll = panel.Add<foundation::Scroll>(foundation::Scroll::Type::Vertical,
                                                 panel.Get<engine::ui::RectTransform>(), nullptr);
    // Switched off only after everything is attached, so the run starts with the help hidden.
    panel.SetActive(false);
    return {scroll, close};
}

} // namespace

void BuildGameplay(Object& root)
{
    auto& arena = root.AddChild("Arena").Add<battle::Arena>();
    const player::Stage stage(root, arena);

    engine::Canvas& canvas = kit::ScreenCanvas(root);
    Object& top = kit::Box(canvas, {.name = "TopBar"});
    top.Add<common::TopBarGamePlayUI>();
    common::TopBarGamePlayUI::AddShade(top);
    auto& pause = widgets::IconButton(top, "ui/pause", kit::Quiet,
                                      {.name = "Pause", .anchor = kit::TopLeft, .at = {58, -54}, .size = {112, 112}});
    Score& score = Score::Build(top, arena.Field());
    // The arena is built before there is a score or a coin display, so both are handed to it
    // afterwards.
    arena.Ring().SetScore(score);
    arena.Coins().CoinPanel = buildCoins(top);
    UnlockProgress& progress = UnlockProgress::Build(top, score);
    // The quest controller is added to this column further down and builds its items under its own
    // object, so they stack here.
    Object& quests = kit::Column(top, {.gap = 12}, {.name = "Quests", .anchor = kit::TopLeft, .at = {58, -340}});
    const Help help = buildHelp(canvas);

    // On a canvas of its own, which can be lifted above the blur.
    Object& countdown = kit::Shade(kit::ScreenCanvas(root, 1)).GetObject();
    kit::Title(countdown, "GET READY", {.at = {0, 260}});
    // Just a first text: the countdown of a restored run writes the seconds left into it.
    auto& seconds = kit::Label(countdown, "3", kit::Accent.Sized(240), {.size = {600, 320}});
    countdown.SetActive(false);

    // Members in braces are initialised in the order written, so the parts built inside this list
    // are created from top to bottom.
    const GameplayController::Layout layout{
        .score = score,
        .unlockProgress = progress,
        .levelPanel = LevelPanel::Build(stage.EnergyCircle),
        .surviveQuests = quests.Add<SurviveQuestController>(),
        .eventSpawner = root.AddChild("Events").Add<EventSpawner>(arena.Ring(), score),
        .pause = pause,
        .passionIcon = PassionTutIcon::Build(pause),
        .helpScroll = help.scroll,
        .closeHelp = help.close,
        .continuePanel = countdown,
        .countdownToContinue = seconds,
    };
    foundation::MakeScreen(root.Add<GameplayController>(arena, stage, layout));
}

} // namespace classic
