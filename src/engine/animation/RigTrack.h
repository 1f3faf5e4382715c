#pragma once

#include "engine/animation/RigEntry.h"

#include <vector>

namespace engine {

class Rig;
class RigBoneChain;
class RigPose;

/// One of a rig's tracks: the entry that plays, those queued behind it, and the pose that it is fading out of.
class RigTrack {
public:
    RigTrack() = default;
    /// Its playing entry points back at it.
    RigTrack(const RigTrack&) = delete;
    RigTrack& operator=(const RigTrack&) = delete;
    ~RigTrack();

    RigEntry* Current() const { return _current.get(); }
    RigEntry& Play(const RigAnimation& animation, Loop loop);
    RigEntry& Queue(const RigAnimation& animation, Loop loop, float delay);
    /// Drops every entry but leaves the pose as it is.
    void Clear();
    /// Drops every entry and the pose.
    void Reset();
    /// What has been shown so far is not to be faded from.
    void Cut();

    /// Raises the entries' and the rig's events, whose handlers may do anything to the track. False when they have
    /// ended the rig's life.
    bool Advance(float seconds, Rig& rig);
    /// Whether `Advance` would raise nothing and start nothing in that time, and so touch only the track.
    bool IsQuietFor(float seconds) const;
    /// What `Advance` does in a quiet step.
    void AdvanceQuietly(float seconds);

    /// All that a track lays on a pose: where two are equal, so are the poses.
    struct PoseKey {
        const RigAnimation* animation = nullptr;
        float time = 0.0f;
        const RigAnimation* fadingFrom = nullptr;
        float fadingFromTime = 0.0f;
        float weight = 1.0f;

        bool operator==(const PoseKey&) const = default;
    };
    PoseKey KeyOfPose(float crossFade) const;
    /// Lays what a track showed, as its key tells it, over the pose.
    static void ApplyTo(const PoseKey& key, RigPose& pose);
    static void ApplyTo(const PoseKey& key, RigBoneChain& chain);

private:
    friend class RigEntry;

    void start(std::shared_ptr<RigEntry> entry);
    /// Takes what the playing entry says of its cues and its end, after every change to them.
    void keepUp();
    void dropCurrent();
    void dropQueue();
    float timeToNextEntry() const;

    // What a step reads, when it raises nothing and starts nothing, comes first and together, then what posing reads.
    std::shared_ptr<RigEntry> _current;
    std::vector<std::shared_ptr<RigEntry>> _queue;
    /// What posing and most steps read of the playing entry, kept here, since the entry lies apart in memory. Its
    /// time and age are the track's alone while it plays: the entry is given its time only when it leaves.
    float _currentTime = 0.0f;
    /// Seconds since it started.
    float _currentAge = 0.0f;
    float _currentDuration = 0.0f;
    /// When its next event is due, if it has one left in this cycle.
    float _nextCueTime = 0.0f;
    /// That of the first queued entry.
    float _queuedDelay = 0.0f;
    bool _currentOver = false;
    bool _hasRun = false;
    const RigAnimation* _currentAnimation = nullptr;
    const RigAnimation* _previous = nullptr;
    float _previousTime = 0.0f;
};

} // namespace engine
