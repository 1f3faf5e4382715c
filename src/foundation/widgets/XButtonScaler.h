#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace foundation {

class XButton;

/// Makes a button swell under the finger and settle back, on real time.
class XButtonScaler final : public engine::Component, public engine::ui::PressHandler {
public:
    static constexpr float UsualDeltaChange = 0.2f;

    explicit XButtonScaler(float deltaChange = UsualDeltaChange) : _deltaChange(deltaChange) {}

    /// While this is set and not enabled, nothing moves.
    XButton* Button = nullptr;

    void HasEffect(bool hasEffect) { _hasEffect = hasEffect; }

private:
    void OnStart() override;
    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent& event) override;

    void scaleTo(float scale);

    bool _hasEffect = true;
    bool _swollen = false;
    float _deltaChange = UsualDeltaChange;
    engine::Vec2 _originScale{1.0f, 1.0f};
    engine::Tween _sequence;
};

} // namespace foundation
