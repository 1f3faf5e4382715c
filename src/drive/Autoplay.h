#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace battle {
class Arena;
class IBattleObject;
} // namespace battle
namespace classic {
class TutorialGuide;
}
namespace player {
class EnergyBar;
class Gun;
class Joystick;
class SpecialAttackController;
} // namespace player

namespace drive {

class Device;

/// Plays a run as a fair player would. It looks at the field, but acts only with one finger and by shaking, and it
/// needs time to notice a new threat and to turn to it.
class Autoplay {
public:
    enum class Style {
        Fight,
        /// Takes drafts and confirms, but never aims or attacks.
        Idle,
        /// Fights, and stops when a draft is offered.
        ToDraft,
    };

    Autoplay(Device& device, Style style);

    /// Ends early when the end screen of a run takes input.
    void Play(float seconds);

private:
    void act();
    bool answerScreen();
    /// The control that the top screen wants pressed, if it is one that the bot knows.
    std::optional<std::string> controlToPress();
    bool makeGesture();
    void chooseTarget();
    void aim();
    /// Where the tutorial asks to aim, or at the chosen target.
    std::optional<engine::Vec2> aimPoint();
    /// In world units, through one point a frame.
    void stroke(const std::vector<engine::Vec2>& points);
    void touch(engine::Vec2 point);
    void lift();

    Device& _device;
    Style _style = Style::Fight;
    /// Chooses the cards.
    engine::Random _random;
    bool _touching = false;
    engine::Vec2 _aim{};
    int _drafts = 0;
    double _nextLookAtScreen = 0.0;

    engine::Ref<battle::Arena> _arena;
    engine::Ref<player::Gun> _gun;
    engine::Ref<player::Joystick> _stick;
    engine::Ref<player::EnergyBar> _energy;
    engine::Ref<player::SpecialAttackController> _attack;
    engine::Ref<classic::TutorialGuide> _guide;

    engine::Ref<battle::IBattleObject> _target;
    engine::Vec2 _targetWasAt{};
    double _noticedAt = 0.0;
};

} // namespace drive
