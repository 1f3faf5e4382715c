/*
 * Plays short clips on mixing channels and a streamed clip as SDL_mixer's one piece of music. A
 * short clip goes through a `ClipDecoder` in slices, and the finished chunk stays cached under the
 * clip's address until the mixer is destroyed. Each channel and the stream note the source that
 * last started them, by which later mute, pause and stop calls find what to change. The device
 * must be opened first: until then nothing is decoded or played.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int Forever = -1;
/// About 2 to 5 ms of decoding.
constexpr float SliceSeconds = 1.0f;

int volumeOf(const AudioSource& source)
{
    return source.IsMuted() ? 0 : MIX_MAX_VOLUME;
}

} // namespace

bool Mixer::Open()
{
    return Shared<Mixer>().open();
}

Mixer::Mixer() = default;

Mixer::~Mixer()
{
    if (!_open) {
        return;
    }
    // Music and chunks are freed while the device is still open.
    closeStream();
    for (const auto& [clip, chunk] : _decoded) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::PreloadSlice(const AudioClip& clip)
{
    // A clip that failed to decode is in the map too, with a null chunk, so it counts as ready and
    // is not tried again.
    if (!_open || clip.IsStreamed() || _decoded.contains(&clip)) {
        return true;
    }
    auto [entry, isNew] = _decoding.try_emplace(&clip);
    if (isNew) {
        entry->second = std::make_unique<ClipDecoder>(clip.Path());
    }
    if (!entry->second->Decode(SliceSeconds)) {
        return false;
    }
    _decoded.emplace(&clip, entry->second->Take());
    _decoding.erase(entry);
    return true;
}

void Mixer::Play(const AudioSource& source, const AudioClip& clip, bool loop)
{
    if (!_open) {
        return;
    }
    if (clip.IsStreamed()) {
        stream(source, clip, loop);
    } else if (const int channel = Mix_GroupAvailable(-1); channel >= 0) {
        _channelUsers.at(channel) = &source;
        Mix_Volume(channel, volumeOf(source));
        // Looked up before `decoded` adds the clip to the map, or no late decode would be counted.
        _lateDecodes += _decoded.contains(&clip) ? 0 : 1;
        Mix_PlayChannel(channel, decoded(clip), loop ? Forever : 0);
    }
    // Pausing affects only a channel that is already playing, so this comes after the start.
    if (source.IsHeld()) {
        Refresh(source);
    }
}

void Mixer::Refresh(const AudioSource& source)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (_channelUsers[channel] == &source) {
            Mix_Volume(channel, volumeOf(source));
            source.IsHeld() ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }
    if (_streamUser == &source) {
        Mix_VolumeMusic(volumeOf(source));
        source.IsHeld() ? Mix_PauseMusic() : Mix_ResumeMusic();
    }
}

void Mixer::Stop(const AudioSource& source)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (_channelUsers[channel] == &source) {
            Mix_HaltChannel(channel);
            _channelUsers[channel] = nullptr;
        }
    }
    if (_streamUser == &source) {
        closeStream();
    }
}

bool Mixer::open()
{
    if (_open) {
        return true;
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    _open = started && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0;
    if (_open) {
        // As many as `_channelUsers` has places, since channel numbers index it.
        Mix_AllocateChannels(ChannelCount);
        return true;
    }
    Log::Info("[Audio] Playing without sound: {}", SDL_GetError());
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

Mix_Chunk* Mixer::decoded(const AudioClip& clip)
{
    // Decodes all remaining slices within this call. The device must be open, or `PreloadSlice`
    // returns true without adding an entry and `at` throws.
    while (!PreloadSlice(clip)) {
    }
    return _decoded.at(&clip);
}

void Mixer::stream(const AudioSource& source, const AudioClip& clip, bool loop)
{
    // There is one music stream, so a new one ends the last, even if its file then fails to load.
    closeStream();
    _stream = Mix_LoadMUS(clip.Path().c_str());
    if (!_stream) {
        Log::Error("[Audio] Cannot stream {}: {}", clip.Path().string(), Mix_GetError());
        return;
    }
    _streamUser = &source;
    Mix_VolumeMusic(volumeOf(source));
    Mix_PlayMusic(_stream, loop ? Forever : 1);
}

void Mixer::closeStream()
{
    if (_stream) {
        Mix_FreeMusic(std::exchange(_stream, nullptr));
    }
    _streamUser = nullptr;
}

} // namespace engine
