#pragma once

#include <array>
#include <map>
#include <memory>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AudioClip;
class AudioSource;
class ClipDecoder;

/// The sound device, which `AudioSource`s play through. Until it is opened everything here does nothing, and nothing
/// here reaches back into the game, so a run is the same with sound and without.
class Mixer {
public:
    /// For the windowed program, once the engine exists. A machine without a sound device stays silent.
    static bool Open();

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Decodes about a second more of the clip and tells whether it is ready to play: at once for a streamed clip, or
    /// when there is no device.
    bool PreloadSlice(const AudioClip& clip);
    /// Adds the clip to what the source sounds. It is dropped when all channels are busy.
    void Play(const AudioSource& source, const AudioClip& clip, bool loop);
    /// Gives the source's mute and pause state to all that it sounds.
    void Refresh(const AudioSource& source);
    void Stop(const AudioSource& source);

    /// Since the device opened: clips that were decoded only when first played, not having been preloaded.
    int LateDecodes() const { return _lateDecodes; }

private:
    static constexpr int ChannelCount = 64;

    bool open();
    Mix_Chunk* decoded(const AudioClip& clip);
    void stream(const AudioSource& source, const AudioClip& clip, bool loop);
    void closeStream();

    bool _open = false;
    std::map<const AudioClip*, Mix_Chunk*> _decoded;
    /// Those begun in slices.
    std::map<const AudioClip*, std::unique_ptr<ClipDecoder>> _decoding;
    /// Who last played on each channel.
    std::array<const AudioSource*, ChannelCount> _channelUsers{};
    _Mix_Music* _stream = nullptr;
    const AudioSource* _streamUser = nullptr;
    int _lateDecodes = 0;
};

} // namespace engine
