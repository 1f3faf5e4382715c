#include "foundation/audio/ShippedAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "foundation/C.h"

namespace foundation {

std::vector<AudioClipData> ShippedAudioClips()
{
    std::vector<AudioClipData> table;
    for (const std::string& name : engine::Resources::List("audio", ".ogg")) {
        table.push_back({name, &engine::AudioClip::Get(name)});
    }
    return table;
}

// The fire breath must stay out of this list: a throttled sound cannot be stopped.
std::vector<std::string> RegularAudioIds()
{
    namespace Sound = C::AudioIds::Sound;
    return {Sound::HittingBlock, Sound::DestroyBlock, Sound::EnergyUp,  Sound::Invisible,
            Sound::Teleport,     Sound::CoinDrop2,    Sound::CoinDrop4, Sound::CoinCollect};
}

} // namespace foundation
