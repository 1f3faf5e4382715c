#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {

class Object;

/// Keyed curves on the properties of objects, and calls at given times. A `ClipPlayer` plays it:
/// `Clip("Show", 0.3f).Scale(panel, {{0, {0, 0}, Ease::OutBack}, {0.3f, {1, 1}}}).Alpha(group, {{0, 0}, {0.2f, 1}})`.
/// A curve whose target has been destroyed is skipped.
class Clip {
public:
    struct Cue {
        float time = 0.0f;
        std::function<void()> call;
    };

    /// A clip without a length is a still pose.
    explicit Clip(std::string name, float seconds = 0.0f);

    Clip& Looping();
    /// Position, scale and rotation are the local ones.
    Clip& Position(Object& object, Curve<Vec2> curve);
    Clip& Scale(Object& object, Curve<Vec2> curve);
    Clip& Rotation(Object& object, Curve<float> curve);
    /// The object is active from `from` up to `until`, and inactive for the rest of the clip.
    Clip& Active(Object& object, float from, float until);
    /// The same for the whole clip.
    Clip& Active(Object& object, bool active);

    /// Any other value: `Value<float>(bar, {{0, 0}, {1, 1}}, [&](float fill) { bar.SetFill(fill); })`.
    template <class T, class Set>
    Clip& Value(const Owner& target, Curve<T> curve, Set set)
    {
        if (curve.empty() || !std::ranges::is_sorted(curve, {}, &CurveKey<T>::time)) {
            throw InvalidOperation("The clip '" + _name + "' has a curve without keys, or with keys out of order");
        }
        return drive(target, [curve = std::move(curve), set](float time) { set(ValueAt(curve, time)); });
    }

    template <class T>
    Clip& Alpha(T& target, Curve<float> curve)
    {
        return Value(target, std::move(curve), [&target](float alpha) { target.SetAlpha(alpha); });
    }

    template <class T>
    Clip& Tint(T& target, Curve<Color> curve)
    {
        return Value(target, std::move(curve), [&target](Color color) { target.SetColor(color); });
    }

    /// Called when playing reaches that time, but not by sampling.
    Clip& At(float time, std::function<void()> call);
    Clip& AtEnd(std::function<void()> call) { return At(_seconds, std::move(call)); }

    const std::string& Name() const { return _name; }
    float Length() const { return _seconds; }
    bool IsLooping() const { return _looping; }
    /// In the order of their times.
    const std::vector<Cue>& Cues() const { return _cues; }
    /// Writes every curve's value at that time.
    void Sample(float time) const;

private:
    struct Channel {
        Ref<const Owner> target;
        std::function<void(float time)> show;
    };

    Clip& drive(const Owner& target, std::function<void(float time)> show);

    std::string _name;
    float _seconds = 0.0f;
    bool _looping = false;
    std::vector<Channel> _channels;
    std::vector<Cue> _cues;
};

} // namespace engine
