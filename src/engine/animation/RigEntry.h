#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

namespace engine {

struct RigAnimation;
class RigTrack;

enum class Loop { No, Yes };

/// One playing of an animation on a rig's track. It ends, with its subscriptions, when it is replaced or cleared, and
/// raises nothing from then on; keep it only as a `Ref`.
class RigEntry final : public Owner, public std::enable_shared_from_this<RigEntry> {
public:
    RigEntry(const RigAnimation& animation, Loop loop, float delay);

    /// At the end of the animation, or of each cycle of a loop.
    Event<> OnComplete;
    /// The animation's named events.
    Event<std::string_view> OnEvent;

    const std::string& Name() const;
    float Duration() const;
    /// Seconds into the current cycle.
    float Time() const;
    /// Skips ahead or back without events, say to keep a crowd from moving in step.
    void SetTime(float seconds);
    bool IsLooping() const { return _loop == Loop::Yes; }
    /// It has played once and now holds its last pose.
    bool IsOver() const { return !IsLooping() && _completed; }

    /// For `co_await`: true after the first completion, false when the entry is replaced or cleared before that.
    Task<bool> Finished();

private:
    friend class RigTrack;

    static Task<bool> awaitEnd(std::shared_ptr<const RigEntry> entry);

    const RigAnimation& _animation;
    Loop _loop = Loop::No;
    float _delay = 0.0f;
    /// While it plays, its track keeps the time.
    float _time = 0.0f;
    std::size_t _nextEvent = 0;
    bool _completed = false;
    bool _dropped = false;
    /// The track it plays on, while it is playing.
    RigTrack* _track = nullptr;
};

} // namespace engine
