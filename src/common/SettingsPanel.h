#pragma once

#include "foundation/widgets/XToggle.h"
#include "kit/Place.h"

namespace common {

/// Whether the player wants haptic feedback.
class TarnelHaptic {
public:
    static constexpr const char* Key = "tz_haptic_enabled";

    static bool Enabled();
    static void SetEnabled(bool enabled);
};

/// The rows of the settings dialog: three switches, the way to the control chooser and the privacy policy, and the
/// version. The pause dialog shares all but the switches. The switches take their state whenever the dialog is
/// activated.
class SettingsPanel final : public engine::Component {
public:
    enum class Rows { All, WithoutSwitches };

    /// Appends the rows to a dialog's column.
    static void Build(kit::Parent dialog, Rows rows = Rows::All);

    struct Options {
        foundation::XToggle& sound;
        foundation::XToggle& music;
        foundation::XToggle& haptic;
    };

    explicit SettingsPanel(Options switches) : _switches(switches) {}

private:
    void OnEnable() override;

    Options _switches;
};

} // namespace common
