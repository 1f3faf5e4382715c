/*
 * Builds the pause popup: a dialog with the tappable skill grid, the settings panel without its
 * switches and a row of two buttons, wired to a `TarnelPause` on the root.
 */
#include "chapter/screens/SkillGrid.h"
#include "chapter/screens/TarnelPause.h"
#include "common/SettingsPanel.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace chapter {

void BuildTarnelPause(engine::Object& root)
{
    auto& dialog = kit::Dialog(kit::ScreenCanvas(root), "Paused", kit::Indigo, {.at = {0, 20}});
    auto& skills = SkillGrid::Build(dialog, SkillGrid::Slots::Tappable);
    common::SettingsPanel::Build(dialog, common::SettingsPanel::Rows::WithoutSwitches);
    auto& buttons = kit::Row(dialog, {.gap = 20});
    // Home is created before Resume because `Layout` declares it first. With the gap the row takes
    // 330 + 20 + 410 = 760 units.
    auto& pause = root.Add<TarnelPause>(TarnelPause::Layout{
        .skills = skills,
        .home = widgets::Button(buttons, "Home", {kit::Quiet, "ui/home"}, {.size = {330, 136}}),
        .resume = widgets::Button(buttons, "Resume", {kit::Primary, "ui/play"}, {.size = {410, 136}})});
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(pause, dialog.GetObject());
}

} // namespace chapter
