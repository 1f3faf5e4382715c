#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// A value within a range, shown by a fill that spans that fraction of its parent from the left. One that is not
/// interactable is a progress bar, and lets the pointer through.
class Slider final : public Component {
public:
    struct Options {
        RectTransform* fill = nullptr;
        /// Rides on the end of the fill, within its own parent.
        RectTransform* handle = nullptr;
        float min = 0.0f;
        float max = 1.0f;
        bool interactable = false;
    };

    explicit Slider(Options options);

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamps the value to the range.
    void SetValue(float value);
    float Fraction() const { return InverseLerp(_options.min, _options.max, _value); }
    float MaxValue() const { return _options.max; }
    void SetRange(float min, float max);

private:
    void OnCreate() override;
    void show() const;

    Options _options;
    float _value = 0.0f;
};

} // namespace engine::ui
