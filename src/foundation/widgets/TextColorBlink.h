#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace foundation {

/// Pulses a text between its own colour and another, once every 2 / `speed` game seconds.
class TextColorBlink final : public engine::Component {
public:
    TextColorBlink(engine::ui::Text& text, engine::Color color, float speed = 4.0f)
        : _text(text), _originColor(text.GetColor()), _color(color), _speed(speed)
    {
    }

    void OnHidden() { _text.SetColor(_originColor); }

private:
    void Update() override
    {
        const float wave = 1.0f - std::abs(engine::Repeat(engine::Time::Now() * _speed, 2.0f) - 1.0f);
        _text.SetColor(engine::Lerp(_originColor, _color, wave));
    }

    engine::ui::Text& _text;
    engine::Color _originColor;
    engine::Color _color;
    float _speed = 4.0f;
};

} // namespace foundation
