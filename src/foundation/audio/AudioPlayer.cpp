/*
 * Plays sounds and music by id, on separate sources for plain sounds, throttled sounds, music and
 * looped music. Ready fills the clip table, applies the stored switches and starts the decoding;
 * Init must have run by then, because PlaySound uses the sources untested once the sound is on.
 * The music calls record a current id and source, from which applyMusic starts or stops playback
 * whenever the switch changes.
 */
#include "foundation/audio/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "platform/Preferences.h"

namespace foundation {

using engine::AudioClip;
using engine::AudioSource;
using platform::Preferences;

namespace {
// For a clip of 0.5 s a slot is held for 0.4 * 0.5 = 0.2 s, so an eleventh play within that time
// is dropped. Slots free up before their clips end, so more than ten can still overlap.
constexpr int MaxSimultaneousPlays = 10;
/// The part of a throttled clip for which a play holds its slot.
constexpr float SlotFraction = 0.4f;
} // namespace

void AudioPlayer::OnCreate()
{
    GetObject().KeepAcrossLoads();
}

void AudioPlayer::Init()
{
    _soundAudioSource = &GetObject().Add<AudioSource>();
    _regularSoundAudioSource = &GetObject().Add<AudioSource>();
    _musicAudioSource = &GetObject().Add<AudioSource>();
    _musicLoopAudioSource = &GetObject().Add<AudioSource>({.loop = true});
}

void AudioPlayer::Ready(const std::vector<AudioClipData>& clips, const std::vector<std::string>& regularAudioIds)
{
    std::vector<const AudioClip*> toDecode;
    for (const AudioClipData& row : clips) {
        // A repeated id keeps its first clip and is not queued again. An id with a null clip is
        // entered too, so it plays nothing without being logged as missing.
        if (_clips.try_emplace(row.AudioId, row.AudioClip).second && row.AudioClip && !row.AudioClip->IsStreamed()) {
            toDecode.push_back(row.AudioClip);
        }
    }
    for (const std::string& audioId : regularAudioIds) {
        _simultaneousPlayCounts.try_emplace(audioId, 0);
    }
    SetIsEnableSound(Preferences::GetInt(C::PlayerPrefKeys::IsEnableSound, 1) > 0);
    // Must follow the filling of the table: going from off to on here starts music that was asked
    // for earlier, and its clip has to be found.
    SetIsEnableMusic(Preferences::GetInt(C::PlayerPrefKeys::IsEnableMusic, 1) > 0);
    StartRoutine(decodeInTurn(std::move(toDecode)));
}

void AudioPlayer::SetIsEnableSound(bool enable)
{
    _isEnableSound = enable;
    Preferences::SetInt(C::PlayerPrefKeys::IsEnableSound, enable ? 1 : 0);
}

void AudioPlayer::SetIsEnableMusic(bool enable)
{
    // The new value is stored before applyMusic reads it. An unchanged value does nothing, so
    // running music is not restarted.
    if (std::exchange(_isEnableMusic, enable) != enable) {
        applyMusic();
        Preferences::SetInt(C::PlayerPrefKeys::IsEnableMusic, enable ? 1 : 0);
    }
}

void AudioPlayer::PlaySound(std::string_view audioId)
{
    // Looked up before the switch is tested, so that an unknown id is logged even with the sound
    // off.
    const AudioClip* clip = findAudioClipById(audioId);
    if (!_isEnableSound || !clip) {
        return;
    }
    const auto throttled = _simultaneousPlayCounts.find(audioId);
    if (throttled == _simultaneousPlayCounts.end()) {
        _soundAudioSource->PlayOneShot(*clip);
    } else if (throttled->second < MaxSimultaneousPlays) {
        // Map nodes do not move and no entry is erased, so the routine can keep the count's
        // address across its wait.
        StartRoutine(playThrottled(clip, &throttled->second));
    }
}

void AudioPlayer::StopSound(std::string_view /*audioId*/)
{
    if (_isEnableSound) {
        _soundAudioSource->Stop();
    }
}

void AudioPlayer::PlayBackgroundMusic(std::string_view audioId)
{
    playMusic(_musicAudioSource, audioId);
}

void AudioPlayer::StopBackgroundMusic()
{
    stopMusic(_musicAudioSource);
}

void AudioPlayer::PlayLoopBackgroundMusic(std::string_view audioId)
{
    playMusic(_musicLoopAudioSource, audioId);
}

void AudioPlayer::StopLoopBackgroundMusic()
{
    stopMusic(_musicLoopAudioSource);
}

void AudioPlayer::PauseLoopBackgroundMusic()
{
    if (_musicLoopAudioSource) {
        _musicLoopAudioSource->Pause();
    }
}

void AudioPlayer::ResumeLoopBackgroundMusic()
{
    if (_musicLoopAudioSource) {
        _musicLoopAudioSource->Resume();
    }
}

const AudioClip* AudioPlayer::findAudioClipById(std::string_view audioId) const
{
    const auto found = _clips.find(audioId);
    if (found != _clips.end()) {
        return found->second;
    }
    // Nothing is reported while the table is still empty, as it is before Ready.
    if (!_clips.empty() && _reportedIds.emplace(audioId).second) {
        engine::Log::Warning("[AudioPlayer] missing sound '{}'", audioId);
    }
    return nullptr;
}

// All of them at once would stall a frame of the boot for a tenth of a second, and the splash with it; the longest
// alone, for 30 to 40 ms.
engine::Task<> AudioPlayer::decodeInTurn(std::vector<const AudioClip*> clips)
{
    for (const AudioClip* clip : clips) {
        // One slice is decoded a frame: clips that need 1, 2 and 1 slices take four frames.
        while (!clip->PreloadSlice()) {
            co_await engine::NextFrame();
        }
        co_await engine::NextFrame();
    }
}

engine::Task<> AudioPlayer::playThrottled(const AudioClip* clip, int* playCount)
{
    ++*playCount;
    _regularSoundAudioSource->PlayOneShot(*clip);
    co_await engine::Seconds(SlotFraction * clip->Length());
    --*playCount;
}

void AudioPlayer::playMusic(AudioSource* source, std::string_view audioId)
{
    // Recorded even with the music off, so that switching it on starts the latest request.
    _currentMusicId = audioId;
    _currentMusicSource = source;
    if (_isEnableMusic) {
        applyMusic();
    }
}

void AudioPlayer::stopMusic(AudioSource* source)
{
    _currentMusicId.clear();
    if (source) {
        source->Stop();
    }
}

void AudioPlayer::applyMusic()
{
    // A set source also means that Init has run, so both music sources exist below.
    if (!_currentMusicSource) {
        return;
    }
    if (!_isEnableMusic) {
        // Both: a jingle may have been started over the loop.
        _musicAudioSource->Stop();
        _musicLoopAudioSource->Stop();
    } else if (!_currentMusicId.empty()) {
        // A stopped music has nothing to play again.
        _currentMusicSource->SetClip(findAudioClipById(_currentMusicId));
        _currentMusicSource->Play();
    }
}

} // namespace foundation
