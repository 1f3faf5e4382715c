/*
 * Builds the settings popup as a dialog around the shared settings panel.
 */
#include "common/SettingsPanel.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "hub/TarnelSettings.h"

namespace hub {

void BuildTarnelSettings(engine::Object& root)
{
    auto& dialog = kit::Dialog(kit::ScreenCanvas(root), "Settings");
    common::SettingsPanel::Build(dialog);
    // The controller is added before the close button is wired, because the subscription needs it
    // both as owner and as target.
    auto& settings = root.Add<TarnelSettings>();
    widgets::CloseButton(dialog).OnClicked.Subscribe(&settings, &TarnelSettings::OnKeyBack);
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(settings, dialog.GetObject());
}

} // namespace hub
