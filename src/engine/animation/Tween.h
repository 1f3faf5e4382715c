#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <functional>

namespace engine {

namespace detail {
class TweenState;
}

/// How a tween goes on after a cycle: from the start again, backwards, or onwards from where it arrived.
enum class LoopType { Restart, Yoyo, Incremental };

/// What a killed tween does first: nothing, or jump to its end and run its completion callback.
enum class Finish { No, Yes };

/// A handle to a running tween, made by the functions in Tweens.h. It may be dropped, copied or kept for ever: once
/// the tween has ended every call does nothing. A tween ends silently when its target is destroyed or recycled, and
/// runs on while its target is merely inactive.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(detail::TweenState& state);

    // Settings, to be chained on at once.

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    /// The start value is read when the delay is over.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int cycles, LoopType type = LoopType::Restart) const;
    /// Game time unless set.
    Tween SetClock(Clock clock) const;
    Tween OnRealTime() const { return SetClock(Clock::Real); }
    /// A second owner that `tween::Kill` finds the tween by, and that it also ends with. A bare `Owner` member will do.
    Tween SetId(const Owner& id) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// For a callback of something that may be gone or recycled before the target is: a member function or a lambda.
    template <class T, class F>
    Tween OnComplete(T* owner, F callback) const
    {
        return OnComplete([owner = Ref<T>(owner), callback]() mutable {
            if (!owner.Live()) {
                return;
            }
            if constexpr (std::is_member_function_pointer_v<F>) {
                std::invoke(callback, owner.Get());
            } else {
                callback();
            }
        });
    }

    // Only for a `tween::Sequence`, whose clock its parts then follow. Finish a part's settings before adding it.

    Tween Append(Tween part) const;
    /// Starts together with what was appended last.
    Tween Join(Tween part) const;
    Tween Insert(float time, Tween part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    // Control

    /// Not yet completed or killed; it may be paused or in its delay.
    bool IsActive() const { return state() != nullptr; }
    void Pause() const;
    void Resume() const;
    /// An endless tween finishes at the end of its current cycle, without a callback.
    void Kill(Finish finish = Finish::No) const;
    /// For `co_await`: goes on once the tween has ended, in whatever way.
    Wait Finished() const;

private:
    detail::TweenState* state() const;

    Ref<Owner> _state;
};

} // namespace engine
