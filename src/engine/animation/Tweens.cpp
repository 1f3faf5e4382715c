/*
 * Reduces most calls to a getter, a setter and a path between two values, wraps them in a
 * `ValueState` and hands that to the one shared `TweenRunner`. The runner drives it later: `begin`
 * reads the start value, and `show` turns time into eased progress and writes through the setter.
 * Sequences go to the same runner, so `Kill`, `Complete` and `IsTweening` find them by owner too.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/SequenceState.h"
#include "engine/animation/TweenRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace engine::tween {

namespace {

using detail::TweenRunner;
using detail::TweenState;

/// A tween of one value, along a path from the value it had at the start.
template <class V>
class ValueState final : public TweenState {
public:
    using Path = std::function<V(V from, float progress)>;

    ValueState(const Owner& target, float seconds, std::function<V()> get, std::function<void(V)> set, Path path)
        : TweenState(target, seconds), _get(std::move(get)), _set(std::move(set)), _path(std::move(path))
    {
    }

private:
    void begin() override { _from = _get(); }

    void show(int cycle, float time) override
    {
        // A tween of no length shows its end, and nothing is divided by zero.
        const float t = _seconds > 0.0f ? time / _seconds : 1.0f;
        // Incremental cycles carry on where the last one ended: halfway through cycle 2, a linear
        // ease gives 2 + 0.5 = 2.5, which the path extrapolates. On a backward yoyo cycle the time
        // is mirrored before easing, so the ease runs in reverse too.
        const float lapsDone = Settings.loopType == LoopType::Incremental ? static_cast<float>(cycle) : 0.0f;
        _set(_path(_from, lapsDone + Eased(Settings.ease, runsBackwards(cycle) ? 1.0f - t : t, Settings.overshoot)));
    }

    std::function<V()> _get;
    std::function<void(V)> _set;
    Path _path;
    V _from{};
};

template <class V>
Tween start(const Owner& target, float seconds, std::function<V()> get, std::function<void(V)> set,
            typename ValueState<V>::Path path)
{
    return Shared<TweenRunner>().Add(
        std::make_unique<ValueState<V>>(target, seconds, std::move(get), std::move(set), std::move(path)));
}

/// Arrives at exactly `to`.
template <class V>
auto straightTo(V to)
{
    // Interpolation may miss `to` by a rounding error, so a progress of 1 bypasses it. The test is
    // for equality because overshooting eases and incremental cycles go beyond 1 and must still
    // extrapolate.
    return [to](V from, float progress) { return progress == 1.0f ? to : LerpUnclamped(from, to, progress); };
}

template <class V>
struct Accessors {
    V (Object::*get)() const = nullptr;
    void (Object::*set)(V) = nullptr;
};

constexpr Accessors<Vec2> WorldPosition{&Object::Position, &Object::SetPosition};
constexpr Accessors<Vec2> LocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Accessors<Vec2> LocalScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Accessors<float> LocalRotation{&Object::LocalRotation, &Object::SetLocalRotation};

template <class V>
Tween along(Object& object, Accessors<V> value, float seconds, typename ValueState<V>::Path path)
{
    // The bound calls hold a bare pointer to the object. It is also the tween's target, and `Seek`
    // checks that the target is live before it goes on to `begin` or `show`.
    return start<V>(object, seconds, std::bind_front(value.get, &object), std::bind_front(value.set, &object),
                    std::move(path));
}

Tween oneAxis(Object& object, Accessors<Vec2> value, float Vec2::*axis, float to, float seconds)
{
    const auto get = [&object, value, axis] { return (object.*value.get)().*axis; };
    const auto set = [&object, value, axis](float coordinate) {
        // The other coordinate is read afresh at each step, so `MoveX` and `MoveY` can run
        // together on one object without undoing each other.
        Vec2 both = (object.*value.get)();
        both.*axis = coordinate;
        (object.*value.set)(both);
    };
    return start<float>(object, seconds, get, set, straightTo(to));
}

/// The share of a punch shown at time `t`. Each swing reaches less far and takes longer than the one before.
float punchShare(float t, int swings, float elasticity)
{
    // Where a swing ends, as a share of the punch: on alternating sides and weaker each time.
    // Before the first swing and after the last it is 0, so the punch starts and ends at rest.
    // With 3 swings and an elasticity of 1 the ends are 1, -2/3 and 0.
    const auto reach = [&](int swing) {
        if (swing < 0 || swing == swings - 1) {
            return 0.0f;
        }
        const float strength = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? strength : -strength * elasticity;
    };
    // Swing n lasts n + 1 beats, which add up to swings * (swings + 1) / 2. With 3 swings that is
    // 6 beats: t = 0.25 is beat 1.5, which leaves 0.5 after swing 0, a quarter of the way through
    // the 2 beats of swing 1.
    float beats = t * static_cast<float>(swings * (swings + 1) / 2);
    for (int swing = 0; swing < swings; ++swing) {
        const auto length = static_cast<float>(swing + 1);
        if (beats < length) {
            return LerpUnclamped(reach(swing - 1), reach(swing), Eased(Ease::OutQuad, beats / length));
        }
        beats -= length;
    }
    // Reached at t = 1, when the beats of all swings are used up.
    return 0.0f;
}

template <class V>
Tween punchBy(Object& object, Accessors<V> value, V punch, float seconds, int vibrato, float elasticity)
{
    // The last swing only returns to 0, so a single one would not move at all. A `vibrato` of 10
    // over 0.5 seconds gives 5 swings.
    const int swings = std::max(2, TruncateToInt(static_cast<float>(vibrato) * seconds));
    const auto path = [=](V from, float t) { return from + punch * punchShare(t, swings, Clamp01(elasticity)); };
    // `punchShare` eases each swing by itself; the default ease on top would distort their
    // lengths.
    return along(object, value, seconds, path).SetEase(Ease::Linear);
}

} // namespace

Tween Move(Object& object, Vec2 to, float seconds)
{
    return along(object, WorldPosition, seconds, straightTo(to));
}

Tween MoveX(Object& object, float to, float seconds)
{
    return oneAxis(object, WorldPosition, &Vec2::x, to, seconds);
}

Tween MoveY(Object& object, float to, float seconds)
{
    return oneAxis(object, WorldPosition, &Vec2::y, to, seconds);
}

Tween LocalMove(Object& object, Vec2 to, float seconds)
{
    return along(object, LocalPosition, seconds, straightTo(to));
}

Tween LocalMoveY(Object& object, float to, float seconds)
{
    return oneAxis(object, LocalPosition, &Vec2::y, to, seconds);
}

Tween Scale(Object& object, Vec2 to, float seconds)
{
    return along(object, LocalScale, seconds, straightTo(to));
}

Tween Scale(Object& object, float to, float seconds)
{
    return Scale(object, Vec2{to, to}, seconds);
}

Tween RotateBy(Object& object, float degrees, float seconds)
{
    return along(object, LocalRotation, seconds,
                 [degrees](float from, float progress) { return from + degrees * progress; });
}

Tween Jump(Object& object, Vec2 to, float height, int jumps, float seconds)
{
    const auto path = [=](Vec2 from, float progress) {
        // `arc` runs from 0 to 1 in each jump, and 4 * arc * (1 - arc) is a parabola, 0 at both
        // ends and 1 in the middle. With 2 jumps, a progress of 0.25 gives an arc of 0.5 and thus
        // the full height.
        const float arc = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1.0f);
        return straightTo(to)(from, progress) + Vec2{0.0f, 4.0f * height * arc * (1.0f - arc)};
    };
    return along(object, WorldPosition, seconds, path).SetEase(Ease::Linear);
}

Tween PunchScale(Object& object, Vec2 punch, float seconds, int vibrato, float elasticity)
{
    return punchBy(object, LocalScale, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Object& object, float degrees, float seconds, int vibrato, float elasticity)
{
    return punchBy(object, LocalRotation, degrees, seconds, vibrato, elasticity);
}

Tween Value(const Owner& target, float from, float to, float seconds, std::function<void(float)> set)
{
    return start<float>(
        target, seconds, [from] { return from; }, std::move(set), straightTo(to));
}

Tween Value(const Owner& target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set)
{
    return start<Vec2>(
        target, seconds, [from] { return from; }, std::move(set), straightTo(to));
}

Tween To(const Owner& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds)
{
    return start(target, seconds, std::move(get), std::move(set), straightTo(to));
}

Tween To(const Owner& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds)
{
    return start(target, seconds, std::move(get), std::move(set), straightTo(to));
}

Tween To(const Owner& target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds)
{
    return start(target, seconds, std::move(get), std::move(set), straightTo(to));
}

Tween DelayedCall(const Owner& target, float seconds, std::function<void()> callback)
{
    // The callback is the completion of a sequence that only waits. Killing it with `Finish::No`
    // therefore drops the call, and with `Finish::Yes` makes it at once.
    return Sequence(target).AppendInterval(seconds).OnComplete(std::move(callback));
}

Tween Sequence(const Owner& target)
{
    return Shared<TweenRunner>().Add(std::make_unique<detail::SequenceState>(target));
}

void Kill(const Owner& owner, Finish finish)
{
    // `Of` returns a list of its own, so callbacks may start or kill tweens during the loop. One
    // that an earlier callback killed is still in memory, and `Seek` leaves it alone, so it does
    // not complete twice.
    for (TweenState* tween : Shared<TweenRunner>().Of(owner)) {
        Guarded([&] { tween->Kill(finish); });
    }
}

void Complete(const Owner& owner)
{
    for (TweenState* tween : Shared<TweenRunner>().Of(owner)) {
        if (!tween->IsEndless()) {
            Guarded([&] { tween->Kill(Finish::Yes); });
        }
    }
}

bool IsTweening(const Owner& owner)
{
    return !Shared<TweenRunner>().Of(owner).empty();
}

} // namespace engine::tween
