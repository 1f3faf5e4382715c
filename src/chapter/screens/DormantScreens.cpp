/*
 * Builds two status displays and two question dialogs, and answers their buttons with a log line,
 * a close or both. The displays share buildStatus and the dialogs share buildQuestion, so a change
 * in either helper alters two screens. Each builder adds its controller to the root and finishes
 * with MakeScreen.
 */
#include "chapter/screens/DormantScreens.h"

#include "engine/core/Log.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace chapter {

using engine::Log;
using engine::Object;
using foundation::SceneManager;

namespace {

// Only the tone of the bar differs between the callers: blue for the action HUD, jade for the wave
// panel.
void buildStatus(kit::Parent canvas, kit::Tone bar)
{
    kit::Label(canvas, "WAVE", kit::Accent, {.anchor = kit::Top, .at = {0, -70}});
    kit::Pill(canvas, "ui/coin", "0", {.anchor = kit::TopRight, .at = {-40, -58}});
    kit::Bar(canvas, bar, {.anchor = kit::Top, .at = {0, -190}, .margin = {60, 0}});
}

// Takes the concrete screen type because Confirm subscribes Screen::OnConfirm, which each dialog's
// class declares for itself. The dialog is returned so that the caller can add to it and pass its
// object to MakeScreen.
template <class Screen>
kit::Plate& buildQuestion(Screen& screen, std::string_view title, std::string_view question)
{
    auto& dialog = kit::Dialog(kit::ScreenCanvas(screen.GetObject()), title);
    kit::Body(dialog, question);
    auto& buttons = kit::Row(dialog);
    widgets::Button(buttons, "Cancel", kit::Quiet).OnClicked.Subscribe(&screen, [] { SceneManager::Close(); });
    widgets::Button(buttons, "Confirm").OnClicked.Subscribe(&screen, &Screen::OnConfirm);
    return dialog;
}

} // namespace

// Reached from the pause button and, through OnKeyBack, from the Back key.
void TarnelActionHUD::OnPause()
{
    Log::Info("[TarnelActionHUD] PAUSE (stub)");
}

void TarnelContinuePlay::OnConfirm()
{
    Log::Info("[TarnelContinuePlay] CONFIRM continue (stub)");
    SceneManager::Close();
}

void TarnelExitBattle::OnConfirm()
{
    Log::Info("[TarnelExitBattle] CONFIRM exit (stub)");
    SceneManager::Close();
}

void BuildTarnelActionHUD(Object& root)
{
    auto& screen = root.Add<TarnelActionHUD>();
    auto& canvas = kit::ScreenCanvas(root);
    buildStatus(canvas, kit::Blue);
    widgets::IconButton(canvas, "ui/pause", kit::Quiet, {.anchor = kit::TopLeft, .at = {40, -40}})
        .OnClicked.Subscribe(&screen, &TarnelActionHUD::OnPause);
    foundation::MakeScreen(screen);
}

void BuildTarnelContinuePlay(Object& root)
{
    // The controller is added first, as buildQuestion needs it both to find the canvas and as the
    // subscriber of the buttons.
    auto& screen = root.Add<TarnelContinuePlay>();
    auto& dialog = buildQuestion(screen, "Continue", "Go on with your last battle?");
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(screen, dialog.GetObject());
}

void BuildTarnelExitBattle(Object& root)
{
    auto& screen = root.Add<TarnelExitBattle>();
    auto& dialog = buildQuestion(screen, "Exit battle", "Leave this battle and its skills behind?");
    widgets::CloseButton(dialog).OnClicked.Subscribe(&screen, [] { SceneManager::Close(); });
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(screen, dialog.GetObject());
}

void BuildTarnelWavePanel(Object& root)
{
    buildStatus(kit::ScreenCanvas(root), kit::Jade);
    foundation::MakeScreen(root.Add<TarnelWavePanel>());
}

} // namespace chapter
