#pragma once

#include "foundation/audio/AudioPlayer.h"

namespace foundation {

/// The clip table: every file of resources/audio under its own name.
std::vector<AudioClipData> ShippedAudioClips();
/// The sounds that come in bursts, and are throttled.
std::vector<std::string> RegularAudioIds();

} // namespace foundation
