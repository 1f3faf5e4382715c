/*
 * Builds the offer's widgets under the root and hands references to them to the OneMoreChance
 * controller, which fills and drives them. Presses on the dimmed backdrop reach the controller
 * through PressArea's event. Texts that start empty or as "0" are set when the dialog becomes
 * active.
 */
#include "classic/dialogs/OneMoreChance.h"
#include "classic/dialogs/QuestItemInPauseList.h"
#include "classic/dialogs/RunStanding.h"
#include "common/CoinPanel.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

namespace {

/// Reports the presses that land on its object.
class PressArea final : public engine::Component, public engine::ui::PressHandler {
public:
    engine::Event<> OnPressed;

private:
    // Raised on the press itself, without waiting for the release.
    void OnPointerDown(const engine::ui::PointerEvent&) override { OnPressed.Raise(); }
};

} // namespace

void BuildOneMoreChance(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    auto& outside = kit::Solid(canvas, kit::color::Dim).GetObject().Add<PressArea>();
    auto& coins = kit::Pill(canvas, "ui/coin", "0", {.anchor = kit::TopRight, .at = {-40, -58}});
    auto& dialog = kit::Dialog(canvas, "One more chance", {.at = {0, 40}});
    auto& scene = kit::Well(dialog, {.size = {kit::Full, 270}});
    auto& ninja = widgets::Figure(scene, "characters/ninja", "idle", 1.3f, {.at = {-230, -10}});
    auto& description =
        kit::Label(scene, "", kit::Prose.Sized(40).In(kit::color::Plum), {.at = {140, 40}, .size = {440, 160}});
    auto& energy = kit::Bar(scene, kit::Blue, {.at = {160, -80}, .size = {360, 40}});
    kit::Icon(scene, "ui/sword", 70, {.at = {-40, -80}});
    auto& standing = RunStanding::Build(dialog);
    auto& quests = QuestItemInPauseList::Build(dialog);
    auto& buttons = kit::Box(dialog, {.size = {780, 140}});
    // The layout holds references, not copies, so these widgets have to live as long as the
    // controller uses them.
    auto& offer = root.Add<OneMoreChance>(OneMoreChance::Layout{
        .touchedOutside = outside.OnPressed,
        .coins = coins.GetObject().Add<common::CoinPanel>(widgets::AsText(coins.Text)),
        .character = ninja.Rig(),
        .description = description,
        .energy = energy,
        .standing = standing,
        .quests = quests,
        .time = kit::Label(buttons, "", kit::Headline, {.at = {-200, 0}}),
        .payCoin =
            widgets::Button(buttons, "Pay", kit::Look(kit::Gold).Priced("0"), {.at = {-200, 0}, .size = {380, 136}}),
        .watchAd = widgets::Button(buttons, "Watch", {kit::Blue, "ui/video"}, {.at = {200, 0}, .size = {380, 136}}),
        .close = widgets::CloseButton(dialog)});
    // Comes last, since it needs both the finished controller and the dialog object.
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(offer, dialog.GetObject());
}

} // namespace classic
