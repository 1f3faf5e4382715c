/*
 * Turns touch events into aim directions and moves the stick to match. `Init` reads the style and
 * subscribes, `ResetJoystick` puts the stick home and turns input on, and `Show` and `Hide` fade
 * it. A touch then either aims from the character or drags the knob, depending on the style.
 * `_enable` gates new drags and moves, and `_isDrag` marks a touch that has hold of the stick.
 */
#include "player/Joystick.h"

#include "data/profile/ProfileService.h"
#include "engine/animation/Tweens.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"
#include "foundation/G.h"
#include "player/InputController.h"

namespace player {

using namespace engine;
using data::JoystickType;

namespace {

constexpr float StraightDown = -90.0f;
constexpr float FadeSeconds = 0.75f;
constexpr float HiddenScale = 1.5f;
/// A following stick glides after a finger that is further away than this.
constexpr float FollowDistance = 10.3f;
constexpr float FollowSeconds = 0.25f;
constexpr float PressedKnobScale = 0.88f;
constexpr float SameDirectionSquared = 1e-10f;

bool isWithinSquare(Vec2 point, float halfSide)
{
    return Rect{}.Grown(halfSide).Contains(point);
}

} // namespace

// Home is wherever the object stands now, so it must be placed before this component is added.
Joystick::Joystick(InputController& inputController, Object& knob, CanvasGroup& canvasGroup)
    : _inputController(inputController), _knob(knob), _canvasGroup(canvasGroup), _startPosition(GetObject().Position())
{
}

void Joystick::Init(float angle)
{
    _joystickType = G::ProfileService().GetTypeJoystick();
    // Drops earlier subscriptions first, so that a repeated `Init` does not make each touch arrive
    // twice.
    Destroy();
    _inputController.OnTouchBegan.Subscribe(this, &Joystick::onTouchBegan);
    _inputController.OnTouchMoved.Subscribe(this, &Joystick::onTouchMoved);
    _inputController.OnTouchEnded.Subscribe(this, &Joystick::onTouchEnded);
    if (_joystickType == JoystickType::TAP) {
        _inputController.OnTaped.Subscribe(this, &Joystick::aimFromCharacter);
    }
    if (isDrawn()) {
        Show();
    } else {
        // `Hide` leaves input off and nothing in its fade turns it on again, so a style without a
        // stick takes no touches until `ResetJoystick`.
        Hide();
    }
    _initAngle = angle;
    placeKnob(engine::Direction(angle));
    GetObject().SetLocalScale(1.0f);
}

void Joystick::ResetJoystick()
{
    _enable = true;
    // No unit vector equals zero, so the first drag after a reset raises its direction even if it
    // is the same as before.
    _direction = {};
    // A glide left running would carry the stick away from home again.
    _glide.Kill();
    setPressed(false);
    // A style without a stick would otherwise flash it up at every start and resume.
    _canvasGroup.SetAlpha(isDrawn() ? 1.0f : 0.0f);
    GetObject().SetActive(true);
    GetObject().SetPosition(_startPosition);
    _knob.SetLocalRotation(0.0f);
    placeKnob(engine::Direction(_initAngle));
}

void Joystick::Show()
{
    if (!isDrawn()) {
        // With nothing to fade in, input comes on at once and `OnEndShow` is not raised.
        _enable = true;
        return;
    }
    _enable = false;
    stopTweens();
    GetObject().SetActive(true);
    tween::Scale(GetObject(), 1.0f, FadeSeconds).SetEase(Ease::OutBounce);
    tween::Fade(_canvasGroup, 1.0f, FadeSeconds).OnComplete([this] {
        _enable = true;
        OnEndShow.Raise();
    });
}

void Joystick::Hide()
{
    _enable = false;
    stopTweens();
    tween::Scale(GetObject(), HiddenScale, FadeSeconds);
    tween::Fade(_canvasGroup, 0.0f, FadeSeconds).OnComplete([this] {
        GetObject().SetActive(false);
        OnEndHide.Raise();
    });
}

void Joystick::SetTypeJoystick(JoystickType type)
{
    G::ProfileService().SetTypeJoystick(type);
    Init(StraightDown);
    ResetJoystick();
}

// Raises on each call, even for an unchanged direction, and leaves the knob where it is. A zero
// vector is ignored.
void Joystick::UpdateDirection(Vec2 direction)
{
    const Vec2 unit = Normalized(direction);
    if (_enable && !_isDrag && unit != Vec2{}) {
        _direction = unit;
        OnDirectionChanged.Raise(unit);
    }
}

void Joystick::Destroy()
{
    _inputController.OnTouchBegan.Unsubscribe(this);
    _inputController.OnTouchMoved.Unsubscribe(this);
    _inputController.OnTouchEnded.Unsubscribe(this);
    _inputController.OnTaped.Unsubscribe(this);
}

bool Joystick::isDrawn() const
{
    return _joystickType != JoystickType::TAP && _joystickType != JoystickType::HIDDEN;
}

void Joystick::onTouchBegan(Vec2 position)
{
    // There is one finger, so a drag still under way is one whose end was lost in a pause or cancelled.
    setPressed(_enable && !ui::IsPointerOverControl());
    if (!_isDrag) {
        return;
    }
    if (_joystickType == JoystickType::TAP) {
        // The rest depends on the style. BASIC stays put and aims from its centre wherever the
        // touch lands. The others do so only for a touch on the stick; elsewhere the stick jumps
        // to bring its knob under the finger, which keeps the old direction and raises nothing.
        aimFromCharacter(position);
    } else if (_joystickType == JoystickType::BASIC || isOnStick(position)) {
        drag(position);
    } else {
        _glide.Kill();
        GetObject().SetPosition(placeWithKnobAt(position));
    }
}

void Joystick::onTouchMoved(Vec2 position)
{
    if (!_enable) {
        return;
    }
    if (_joystickType == JoystickType::TAP) {
        aimFromCharacter(position);
    } else if (_isDrag) {
        drag(position);
    }
}

void Joystick::onTouchEnded()
{
    setPressed(false);
}

// The character stands at the origin, so the touch position is itself the direction: (3, 4) gives
// (0.6, 0.8).
void Joystick::aimFromCharacter(Vec2 position)
{
    const Vec2 direction = Normalized(position);
    if (direction != Vec2{} && !ui::IsPointerOverControl()) {
        OnDirectionChanged.Raise(direction);
    }
}

// Only the direction of the finger matters, not its distance: the knob stays on the rim of the
// base. Listeners hear of a drag only when the direction has changed.
void Joystick::drag(Vec2 position)
{
    const Vec2 direction = Normalized(GetObject().ToLocal(position));
    // The very centre points nowhere, and a shuriken thrown nowhere would hang in the air.
    if (direction == Vec2{}) {
        return;
    }
    placeKnob(direction);
    if (LengthSquared(direction - _direction) >= SameDirectionSquared) {
        _direction = direction;
        OnDirectionChanged.Raise(direction);
        // The knob's zero rotation belongs to straight down, so the angle is measured from there.
        _knob.SetLocalRotation(SignedAngle(engine::Direction(StraightDown), direction));
    }
    const bool follows = _joystickType == JoystickType::DRAG || _joystickType == JoystickType::HIDDEN;
    if (follows && Distance(GetObject().Position(), position) > FollowDistance) {
        _glide.Kill();
        // The target depends on where the knob is, so `placeKnob` has to run first. At the end of
        // the glide the knob is under the finger and the base `BaseRadius` away from it.
        _glide = tween::Move(GetObject(), placeWithKnobAt(position), FollowSeconds).SetEase(Ease::Linear);
    }
}

// The knob sits on the rim and sticks out of the base, so it gets a square of its own. Squares
// also take in corners that a circle would miss: (1.4, 1.4) counts as on the base.
bool Joystick::isOnStick(Vec2 position) const
{
    return isWithinSquare(GetObject().ToLocal(position), BaseRadius) ||
           isWithinSquare(_knob.ToLocal(position), KnobRadius);
}

// Keeps the offset between base and knob. With the base at (0, -8), the knob at (0, -9.5) and the
// finger at (3, -4), the base goes to (3, -2.5) and the knob lands on the finger.
Vec2 Joystick::placeWithKnobAt(Vec2 position) const
{
    return position + GetObject().Position() - _knob.Position();
}

void Joystick::placeKnob(Vec2 direction)
{
    _knob.SetLocalPosition(direction * BaseRadius);
}

void Joystick::setPressed(bool pressed)
{
    _isDrag = pressed;
    _knob.SetLocalScale(pressed ? PressedKnobScale : 1.0f);
}

// Keeps a running `Show` and a new `Hide`, or the reverse, from pulling scale and alpha towards
// different ends.
void Joystick::stopTweens()
{
    tween::Kill(GetObject());
    tween::Kill(_canvasGroup);
}

} // namespace player
