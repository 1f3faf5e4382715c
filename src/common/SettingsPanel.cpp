/*
 * Lays out the settings rows and ties the switches to the stored choices. Building adds the
 * component only when there are switches; the links and the version label need none. Each
 * activation loads the switches afresh from the audio player and the preferences, and a change by
 * the player goes straight back there.
 */
#include "common/SettingsPanel.h"

#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/Widgets.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace common {

using platform::Application;

namespace {

void openPolicy()
{
    if (!Application::OpenUrl(platform::Settings::Text("privacy_policy_url"))) {
        kit::Toast("There is no page to show.");
    }
}

} // namespace

bool TarnelHaptic::Enabled()
{
    // Haptics count as on until a choice is stored.
    return platform::Preferences::GetInt(Key, 1) > 0;
}

void TarnelHaptic::SetEnabled(bool enabled)
{
    platform::Preferences::SetInt(Key, enabled ? 1 : 0);
}

void SettingsPanel::Build(kit::Parent dialog, Rows rows)
{
    if (rows == Rows::All) {
        // The braces are evaluated in order, so the rows are added as sound, music, haptic.
        dialog.Get().Add<SettingsPanel>({.sound = widgets::SwitchRow(dialog, "ui/sound", "Sound"),
                                         .music = widgets::SwitchRow(dialog, "ui/music", "Music"),
                                         .haptic = widgets::SwitchRow(dialog, "ui/vibration", "Haptic")});
    }
    // The links subscribe with the dialog's object, since without switches there is no panel to
    // own them.
    engine::Object& owner = dialog.Get();
    auto& links = kit::Row(dialog, {.gap = 20});
    widgets::Button(links, "Controls", kit::Blue, {.size = {370, 116}}).OnClicked.Subscribe(&owner, [] {
        foundation::SceneManager::Popup(C::Scenes::ChooseController, true);
    });
    widgets::Button(links, "Privacy", kit::Quiet, {.size = {370, 116}}).OnClicked.Subscribe(&owner, openPolicy);
    kit::Label(dialog, fmt::format("v{} - {}", Application::Version(), Application::VersionCode), kit::Note);
}

void SettingsPanel::OnEnable()
{
    // Each is set before it is heard, so that opening the dialog stores nothing.
    const auto bind = [this](foundation::XToggle& toggle, bool on, auto store) {
        // Activation can come many times; without this, the handler from the last one would hear
        // the load below and store it.
        toggle.OnChange.Unsubscribe(this);
        toggle.SetIsOn(on);
        toggle.OnChange.Subscribe(this, store);
    };
    bind(_switches.sound, G::AudioPlayer().IsEnableSound(), [](bool on) { G::AudioPlayer().SetIsEnableSound(on); });
    bind(_switches.music, G::AudioPlayer().IsEnableMusic(), [](bool on) { G::AudioPlayer().SetIsEnableMusic(on); });
    bind(_switches.haptic, TarnelHaptic::Enabled(), TarnelHaptic::SetEnabled);
}

} // namespace common
