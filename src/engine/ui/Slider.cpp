/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. If
 * interactable, OnCreate adds a Grip to the slider's own object; this turns the finger's position
 * into a fraction of the track, which the subscription turns into a value for SetValue. The
 * display is updated before OnValueChanged is raised, so listeners find it current.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Control.h"

namespace engine::ui {

namespace {

/// The part of a slider that the finger moves.
class Grip final : public Control, public PressHandler, public DragHandler {
public:
    Event<float> OnMoved;

private:
    bool UsesDragThreshold() const override { return false; }
    // A press acts as a movement, so the value jumps to the finger without waiting for a drag.
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override
    {
        const Rect track = GetRect().LocalRect();
        OnMoved.Raise(InverseLerp(track.min.x, track.max.x, GetObject().ToLocal(event.position).x));
    }
};

} // namespace

Slider::Slider(Options options) : _options(options), _value(options.min) {}

void Slider::SetValue(float value)
{
    // Not a number would pass through clamp, as its comparisons are false.
    const float clamped = std::isnan(value) ? _options.min : std::clamp(value, _options.min, _options.max);
    const bool changed = std::exchange(_value, clamped) != clamped;
    // Runs even if the value is the same, because SetRange may have changed its fraction.
    show();
    if (changed) {
        OnValueChanged.Raise(_value);
    }
}

void Slider::SetRange(float min, float max)
{
    _options.min = min;
    _options.max = std::max(min, max);
    SetValue(_value);
}

void Slider::OnCreate()
{
    if (_options.interactable) {
        GetObject().Add<Grip>().OnMoved.Subscribe(
            this, [this](float fraction) { SetValue(Lerp(_options.min, _options.max, fraction)); });
    }
    show();
}

void Slider::show() const
{
    const float fraction = Fraction();
    if (_options.fill) {
        _options.fill->SetAnchors({0.0f, 0.0f}, {fraction, 1.0f});
        _options.fill->GetObject().SetActive(fraction > 0.0f);
    }
    if (_options.handle) {
        _options.handle->SetAnchor({fraction, 0.5f});
    }
}

} // namespace engine::ui
