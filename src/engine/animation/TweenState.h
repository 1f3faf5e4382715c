#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Callback.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::detail {

struct TweenSettings {
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    float delay = 0.0f;
    int cycles = 1;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    bool paused = false;
    std::optional<Ref<const Owner>> id;
    Callback<> onComplete;
};

/// What a `Tween` refers to: the timing of one tween, with its delay and cycles. A dead one stays in memory until the
/// runner's next sweep, so any callback may kill any tween.
class TweenState : public Owner {
public:
    TweenState(const Owner& target, float seconds);

    bool IsAlive() const;
    bool IsEndless() const { return Settings.cycles == Tween::Endless; }
    bool BelongsTo(const Owner& owner) const;
    /// The delay and all cycles.
    float TotalSeconds() const { return Settings.delay + _seconds * static_cast<float>(Settings.cycles); }

    /// From now on only that sequence moves this tween, which ends with it.
    void NestIn(const TweenState& sequence) { _sequence = Ref(sequence); }
    /// Moves on by this frame's time.
    void Advance();
    /// Goes to a time counted from the start of the delay.
    void Seek(double time);
    void Kill(Finish finish);

    TweenSettings Settings;

protected:
    /// Called once, when the delay is over.
    virtual void begin() {}
    /// Shows the moment `time` seconds into a cycle.
    virtual void show(int cycle, float time) = 0;
    bool runsBackwards(int cycle) const { return Settings.loopType == LoopType::Yoyo && cycle % 2 == 1; }

    /// The length of one cycle.
    float _seconds = 0.0f;

private:
    friend class TweenRunner;
    enum class Stage { Waiting, Running, Done };

    Ref<const Owner> _target;
    std::optional<Ref<const TweenState>> _sequence;
    double _elapsed = 0.0;
    int _cycle = 0;
    Stage _stage = Stage::Waiting;
    bool _begun = false;
    bool _killed = false;
    /// The order of starting, and the owners that the runner files it under.
    std::uint64_t _serial = 0;
    std::vector<const Owner*> _filedUnder;
};

} // namespace engine::detail
