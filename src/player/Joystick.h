#pragma once

#include "data/profile/JoystickType.h"
#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace player {

class InputController;

/// The on-screen stick with which the player aims. The profile's style says where it sits, whether it follows the
/// finger and whether it is drawn. It lives on the field, above everything there, and so is never a control that
/// catches the pointer.
class Joystick final : public engine::Component {
public:
    /// In world units.
    static constexpr float BaseRadius = 1.5f;
    static constexpr float KnobRadius = 0.6f;

    /// The stick's own object is its base; the knob is a child.
    Joystick(InputController& inputController, engine::Object& knob, engine::CanvasGroup& canvasGroup);

    /// With a unit vector, never zero.
    engine::Event<engine::Vec2> OnDirectionChanged;
    engine::Event<> OnEndHide;
    engine::Event<> OnEndShow;

    /// Takes the profile's style and starts listening, with the knob at that angle. Follow it with `ResetJoystick`.
    void Init(float angle);
    /// Home, visible if its style is, and taking input.
    void ResetJoystick();
    /// Input is off from the start of `Hide` to the end of `Show`.
    void Show();
    void Hide();
    bool Enable() const { return _enable; }
    void SetEnable(bool enable) { _enable = enable; }

    data::JoystickType TypeJoystick() const { return _joystickType; }
    /// Stores the style in the profile and starts afresh with it.
    void SetTypeJoystick(data::JoystickType type);

    engine::Vec2 Direction() const { return _direction; }
    /// Raises nothing.
    void SetDirection(engine::Vec2 direction) { _direction = direction; }
    /// Aims without a touch; ignored during a drag.
    void UpdateDirection(engine::Vec2 direction);

    /// Both stop listening to touches.
    void Destroy();
    void OnGameOver() { Destroy(); }

private:
    bool isDrawn() const;
    void onTouchBegan(engine::Vec2 position);
    void onTouchMoved(engine::Vec2 position);
    void onTouchEnded();
    void aimFromCharacter(engine::Vec2 position);
    void drag(engine::Vec2 position);
    bool isOnStick(engine::Vec2 position) const;
    engine::Vec2 placeWithKnobAt(engine::Vec2 position) const;
    void placeKnob(engine::Vec2 direction);
    void setPressed(bool pressed);
    void stopTweens();

    InputController& _inputController;
    engine::Object& _knob;
    engine::CanvasGroup& _canvasGroup;
    engine::Vec2 _direction{};
    bool _enable = false;
    bool _isDrag = false;
    engine::Vec2 _startPosition{};
    float _initAngle = 0.0f;
    data::JoystickType _joystickType = data::JoystickType::BASIC;
    engine::Tween _glide;
};

/// The stick with its pictures, at home near the bottom of the field.
Joystick& BuildJoystick(engine::Object& parent, InputController& inputController);

} // namespace player
