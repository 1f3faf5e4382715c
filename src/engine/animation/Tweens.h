#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

/// Starts tweens: `tween::Move(lantern, hook, 0.3f).SetEase(Ease::OutBack).OnComplete(...)`. The first argument is the
/// tween's target. The start value is read when the tween first moves, and two tweens of one value do not stop each
/// other: the younger one writes last.
namespace engine::tween {

Tween Move(Object& object, Vec2 to, float seconds);
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween LocalMove(Object& object, Vec2 to, float seconds);
Tween LocalMoveY(Object& object, float to, float seconds);
Tween Scale(Object& object, Vec2 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
/// By any angle, also of a full turn or more.
Tween RotateBy(Object& object, float degrees, float seconds);
/// To a world position in `jumps` arcs of that height. Linear unless set.
Tween Jump(Object& object, Vec2 to, float height, int jumps, float seconds);

/// A punch swings out by `punch`, then to and fro ever less, and ends where it began. `vibrato` is the swings a
/// second; `elasticity`, from 0 to 1, is how far they reach to the other side.
Tween PunchScale(Object& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Object& object, float degrees, float seconds, int vibrato = 10, float elasticity = 1.0f);

/// Any value between two given ends.
Tween Value(const Owner& target, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(const Owner& target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);

/// Any value from what `get` reads when the tween begins.
Tween To(const Owner& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween To(const Owner& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
Tween To(const Owner& target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);

/// A pair of accessors: `tween::Property(bar, &Bar::Fill, &Bar::SetFill, 1.0f, 0.2f)`.
template <class T, class Get, class Set>
Tween Property(T& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, T&>> to, float seconds)
{
    using V = decltype(to);
    return To(target, std::function<V()>([&target, get] { return (target.*get)(); }),
              std::function<void(V)>([&target, set](V value) { (target.*set)(value); }), to, seconds);
}

/// Anything with an alpha: a renderer, a text, a group.
template <class T>
Tween Fade(T& target, float to, float seconds)
{
    return Property(target, &T::Alpha, &T::SetAlpha, to, seconds);
}

template <class T>
Tween Tint(T& target, Color to, float seconds)
{
    return Property(target, &T::GetColor, &T::SetColor, to, seconds);
}

/// An interface rectangle's anchored position.
template <class T>
Tween AnchorMove(T& rect, Vec2 to, float seconds)
{
    return Property(rect, &T::AnchoredPosition, &T::SetAnchoredPosition, to, seconds);
}

/// An interface rectangle's size delta.
template <class T>
Tween Resize(T& rect, Vec2 to, float seconds)
{
    return Property(rect, &T::SizeDelta, &T::SetSizeDelta, to, seconds);
}

Tween DelayedCall(const Owner& target, float seconds, std::function<void()> callback);
/// An empty sequence, to be filled with `Append`, `Join` and the like.
Tween Sequence(const Owner& target);

// These act on every tween with that target or id. An object and its components are different targets.

void Kill(const Owner& owner, Finish finish = Finish::No);
/// Takes them to their ends at once, but leaves the endless ones running.
void Complete(const Owner& owner);
bool IsTweening(const Owner& owner);

} // namespace engine::tween
