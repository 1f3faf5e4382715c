/*
 * Every curve becomes a channel, a target with a function that writes the value for a given time.
 * Sampling runs the channels in the order they were added, so of two that write the same property
 * the later one wins.
 */
#include "engine/animation/Clip.h"

#include "engine/scene/Object.h"

namespace engine {

Clip::Clip(std::string name, float seconds) : _name(std::move(name)), _seconds(std::max(0.0f, seconds)) {}

Clip& Clip::Looping()
{
    // A looping clip of length 0 would keep the player subtracting nothing forever, so a still
    // pose never loops.
    _looping = _seconds > 0.0f;
    return *this;
}

Clip& Clip::Position(Object& object, Curve<Vec2> curve)
{
    return Value(object, std::move(curve), [&object](Vec2 position) { object.SetLocalPosition(position); });
}

Clip& Clip::Scale(Object& object, Curve<Vec2> curve)
{
    return Value(object, std::move(curve), [&object](Vec2 scale) { object.SetLocalScale(scale); });
}

Clip& Clip::Rotation(Object& object, Curve<float> curve)
{
    return Value(object, std::move(curve), [&object](float degrees) { object.SetLocalRotation(degrees); });
}

Clip& Clip::Active(Object& object, float from, float until)
{
    return drive(object, [&object, from, until](float time) { object.SetActive(time >= from && time < until); });
}

Clip& Clip::Active(Object& object, bool active)
{
    return drive(object, [&object, active](float) { object.SetActive(active); });
}

Clip& Clip::At(float time, std::function<void()> call)
{
    // The upper bound places a call behind those already there for the same time, so equal times
    // keep the order of adding.
    _cues.insert(std::ranges::upper_bound(_cues, time, {}, &Cue::time), {time, std::move(call)});
    return *this;
}

void Clip::Sample(float time) const
{
    for (const Channel& channel : _channels) {
        // The setters hold plain references to their objects, so this check must come before the
        // call.
        if (channel.target) {
            channel.show(time);
        }
    }
}

Clip& Clip::drive(const Owner& target, std::function<void(float)> show)
{
    _channels.push_back({target, std::move(show)});
    return *this;
}

} // namespace engine
