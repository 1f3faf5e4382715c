/*
 * Builds a row with two switches and ties them to the audio player's settings, reading the
 * settings whenever the component is enabled and writing them when a switch changes.
 */
#include "classic/dialogs/AudioSwitches.h"

#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/widgets/Widgets.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

using foundation::AudioPlayer;

void AudioSwitches::Build(kit::Parent dialog, std::string prefix)
{
    auto& row = kit::Row(dialog, {.gap = 16});
    kit::Icon(row, "ui/sound", 84);
    auto& sound = widgets::Switch(row, {.name = "Sound"});
    kit::Spacer(row, 30);
    kit::Icon(row, "ui/music", 84);
    auto& music = widgets::Switch(row, {.name = "Music"});
    row.Add<AudioSwitches>(sound, music, std::move(prefix));
}

void AudioSwitches::OnEnable()
{
    const auto bind = [this](foundation::XToggle& toggle, const char* name, auto get, auto set) {
        // Dropped before the switch is set, so that showing the stored state can't count as a tap,
        // and enabling again doesn't leave two handlers.
        toggle.OnChange.Unsubscribe(this);
        toggle.SetIsOn((G::AudioPlayer().*get)());
        toggle.OnChange.Subscribe(this, [this, name, get, set](bool on) {
            // A change that merely repeats the player's state is neither reported nor written.
            if (on != (G::AudioPlayer().*get)()) {
                services::TrackingManager::TrackTapButton(_prefix + name);
                (G::AudioPlayer().*set)(on);
            }
        });
    };
    bind(_sound, "sound", &AudioPlayer::IsEnableSound, &AudioPlayer::SetIsEnableSound);
    bind(_music, "music", &AudioPlayer::IsEnableMusic, &AudioPlayer::SetIsEnableMusic);
}

} // namespace classic
