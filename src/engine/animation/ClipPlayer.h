#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <list>

namespace engine {

/// Holds named clips and plays one at a time, while its object is active. An unknown name throws `InvalidOperation`.
class ClipPlayer : public Component {
public:
    explicit ClipPlayer(Clock clock = Clock::Game) : _clock(clock) {}

    /// A clip that does not loop has reached its end, and its calls have been made.
    Event<std::string_view> OnFinished;

    /// Returns the player's own copy, to which more curves can be added.
    Clip& Add(Clip clip);
    float Length(std::string_view clip) const { return find(clip).clip.Length(); }
    void SetSpeed(std::string_view clip, float speed);

    /// Plays from the start, whose pose shows at once.
    void Play(std::string_view clip);
    /// Leaves everything as it is now.
    void Stop();
    /// Stops, and shows one moment of a clip: 0 is its start and 1 its end.
    void Sample(std::string_view clip, float normalizedTime);

    bool IsPlaying() const { return _playing; }
    /// The clip last played or sampled; empty before the first.
    std::string_view CurrentClip() const;
    float NormalizedTime() const;
    /// Jumps within the current clip without making the calls on the way.
    void SetNormalizedTime(float normalizedTime);

protected:
    void Animate() override;
    /// The current clip has played to its end, or through one cycle.
    bool hasPlayedThrough() const { return _playedThrough; }

private:
    struct Entry {
        Clip clip;
        mutable float speed = 1.0f;
    };

    const Entry& find(std::string_view clip) const;
    bool callCuesUpTo(float time);

    Clock _clock = Clock::Game;
    std::list<Entry> _clips;
    const Entry* _current = nullptr;
    float _time = 0.0f;
    std::size_t _nextCue = 0;
    /// Counts stops and jumps, so that playing notices one made by a call of the clip's.
    unsigned _interruptions = 0;
    bool _playing = false;
    bool _playedThrough = false;
};

} // namespace engine
