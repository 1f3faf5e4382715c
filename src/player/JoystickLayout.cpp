/*
 * Builds the stick: a base object with a canvas group and a picture, and a child that carries the
 * knob. The Joystick component comes last, since it takes the knob and the group.
 */
#include "battle/Layers.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "player/Joystick.h"

namespace player {

using namespace engine;

namespace {

constexpr Vec2 Home{0.0f, -8.1f};

} // namespace

Joystick& BuildJoystick(Object& parent, InputController& inputController)
{
    constexpr int Layer = battle::SortingLayer::CanvasEffect;
    // Placed at `Home` on creation, because the Joystick constructor records the position it finds
    // as the one to return to.
    Object& stick = parent.AddChild("Joystick", Home);
    // Unseen until a run has said which style it is.
    auto& group = stick.Add<CanvasGroup>(0.0f);
    stick.Add<Sprite>({.picture = "field/joystick#base", .layer = Layer});
    Object& knob = stick.AddChild("Knob");
    knob.Add<Sprite>({.picture = "field/joystick#knob", .layer = Layer});
    Picture::Preload("field/joystick");
    return stick.Add<Joystick>(inputController, knob, group);
}

} // namespace player
