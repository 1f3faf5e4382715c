#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace foundation {

/// A row of the clip table.
struct AudioClipData {
    std::string AudioId;
    const engine::AudioClip* AudioClip = nullptr;
};

/// The game's one sound and music service. It plays by id, keeps the player's two switches in the preferences, and
/// thins out the sounds that come in bursts. An unknown id plays nothing and is logged once.
class AudioPlayer final : public engine::Component {
public:
    /// Adds the audio sources.
    void Init();
    /// Takes the clip table and the ids to be throttled, and reads the stored switches; until then both are off. The
    /// clips are then decoded one a frame, so that none stalls its first play.
    void Ready(const std::vector<AudioClipData>& clips, const std::vector<std::string>& regularAudioIds);

    bool IsEnableSound() const { return _isEnableSound; }
    void SetIsEnableSound(bool enable);
    bool IsEnableMusic() const { return _isEnableMusic; }
    /// Stops the current music, or starts it again from its beginning.
    void SetIsEnableMusic(bool enable);

    void PlaySound(std::string_view audioId);
    /// Stops every sound that is not throttled, whatever the id.
    void StopSound(std::string_view audioId);

    void PlayBackgroundMusic(std::string_view audioId);
    void StopBackgroundMusic();
    void PlayLoopBackgroundMusic(std::string_view audioId);
    void StopLoopBackgroundMusic();
    void PauseLoopBackgroundMusic();
    void ResumeLoopBackgroundMusic();

private:
    void OnCreate() override;

    const engine::AudioClip* findAudioClipById(std::string_view audioId) const;
    engine::Task<> decodeInTurn(std::vector<const engine::AudioClip*> clips);
    engine::Task<> playThrottled(const engine::AudioClip* clip, int* playCount);
    void playMusic(engine::AudioSource* source, std::string_view audioId);
    void stopMusic(engine::AudioSource* source);
    void applyMusic();

    engine::AudioSource* _soundAudioSource = nullptr;
    engine::AudioSource* _regularSoundAudioSource = nullptr;
    engine::AudioSource* _musicAudioSource = nullptr;
    engine::AudioSource* _musicLoopAudioSource = nullptr;
    engine::AudioSource* _currentMusicSource = nullptr;
    std::string _currentMusicId;
    std::map<std::string, const engine::AudioClip*, std::less<>> _clips;
    /// For each throttled id, how many of its slots are taken.
    std::map<std::string, int, std::less<>> _simultaneousPlayCounts;
    /// The unknown ids already logged.
    mutable std::set<std::string, std::less<>> _reportedIds;
    bool _isEnableSound = false;
    bool _isEnableMusic = false;
};

} // namespace foundation
