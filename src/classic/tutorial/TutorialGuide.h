#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace classic {

/// Shows the player how to aim: a light pulses on the target while a hand drags the stick towards it, again and again.
class TutorialGuide final : public engine::Component {
public:
    /// Positions here are the field's.
    static TutorialGuide& Build(engine::Object& canvas, engine::Vec2 stick);

    TutorialGuide(engine::Object& hand, engine::Object& mark, engine::Vec2 stick);

    void Show(engine::Vec2 character, engine::Vec2 target);
    void Hide();

    bool IsShowing() const;
    /// Where the player is asked to aim.
    engine::Vec2 Target() const { return _target; }

private:
    engine::Object& _hand;
    engine::Object& _mark;
    engine::Vec2 _stick{};
    engine::Vec2 _target{};
};

} // namespace classic
