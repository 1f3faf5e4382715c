#include "drive/Autoplay.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/enemies/BlockShield.h"
#include "battle/health/Health.h"
#include "battle/shuriken/BallTemplate.h"
#include "classic/tutorial/TutorialGuide.h"
#include "data/tables/balance/BlockData.h"
#include "drive/Device.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Query.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "player/EnergyBar.h"
#include "player/Gun.h"
#include "player/Joystick.h"
#include "player/attacks/SpecialAttackController.h"

namespace drive {

using namespace engine;
using battle::IBattleObject;
using foundation::SceneManager;
using player::SpecialAttackController;

namespace {

constexpr float TurnDegreesPerSecond = 300.0f;
constexpr float AimTolerance = 1.0f;
constexpr float ReactionSeconds = 0.2f;
constexpr float ReadingSeconds = 0.5f;
/// Between two gestures of a special attack.
constexpr float RestSeconds = 0.15f;
/// Another threat must be this much nearer to draw the aim away.
constexpr float Loyalty = 1.0f;
/// An item counts as an enemy at this distance.
constexpr float ItemUrgency = 5.5f;
/// The player's guess, for leading a target.
constexpr float ShurikenSpeed = 18.0f;
/// Anything faster has jumped, and is not led.
constexpr float FastestWalk = 6.0f;
constexpr float ShieldedBodyRadius = 0.75f;
constexpr float FlankMarginDegrees = 10.0f;
constexpr float ThumbReach = player::Joystick::BaseRadius * 0.9f;
constexpr float SwipeStep = 1.1f;
constexpr float CircleRadius = 3.0f;
constexpr float HudHeight = 2.5f;
constexpr int DraftCards = 3;
/// As many as a round of reward boxes can have.
constexpr int RewardBoxes = 5;
constexpr int CircleSteps = 24;

constexpr std::array<std::string_view, 6> EndScreens{
    C::Scenes::TarnelChapterComplete, C::Scenes::TarnelLevelFail, C::Scenes::OMCPopup, C::Scenes::OverPopup,
    C::Scenes::EndGameReward,         C::Scenes::TarnelMainMenu};

std::string topScreen()
{
    const std::vector<std::string> names = SceneManager::StackNames();
    return names.empty() ? std::string() : names.back();
}

/// Where a finger can go: a finger that came down on the display along the top would press its pause button.
Rect reachable()
{
    const Rect view = Camera::Main().View().Grown(-0.1f);
    return {view.min, view.max - Vec2{0.0f, HudHeight}};
}

/// Squeezed against the edge of the display, a stroke at an enemy there could be too short for a swipe: it is moved
/// whole instead.
void slideOnto(std::vector<Vec2>& points, const Rect& area)
{
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points) {
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    const Vec2 offset = glm::max(area.min - bounds.min, Vec2{}) + glm::min(area.max - bounds.max, Vec2{});
    for (Vec2& point : points) {
        point += offset;
    }
}

bool runHasEnded()
{
    return SceneManager::TopTakesInput() && std::ranges::count(EndScreens, topScreen()) > 0;
}

/// Searching the whole scene in every frame would take longer than the game does.
template <class T>
T* find(Ref<T>& known)
{
    if (!known) {
        known = Scene::Find<T>();
    }
    return known.Get();
}

/// What can be seen and hurt.
std::vector<IBattleObject*> targetsIn(battle::Arena* arena)
{
    std::vector<IBattleObject*> objects = arena ? arena->Field().GetAllObjects() : std::vector<IBattleObject*>{};
    std::erase_if(objects, [](IBattleObject* object) {
        return !object->Health().CanAffect() || object->Health().IsDead() ||
               !Camera::Main().View().Contains(object->Position());
    });
    return objects;
}

/// The middle of a target, or the more open flank of one that carries a shield.
Vec2 weakSpotOf(IBattleObject& object)
{
    const Vec2 at = object.Position();
    const auto* shield = object.GetObject().Find<battle::BlockShield>();
    if (!shield) {
        return at;
    }
    constexpr std::array FacingAngles{90.0f, -90.0f, 180.0f, 0.0f};
    const float facing = FacingAngles.at(static_cast<std::size_t>(shield->GetFacing()));
    const float toPlayer = SignedAngle(Direction(facing), -at);
    const float pastShield = battle::TuningOf(*object.AsBlock()).ShieldBlockHalfAngleDeg + FlankMarginDegrees;
    const float reach = ShieldedBodyRadius * std::abs(object.GetObject().Scale().y) + battle::BallRadius;
    return at + Direction(facing + std::copysign(std::max(pastShield, std::abs(toPlayer)), toPlayer)) * reach;
}

/// Lower is more urgent.
float urgencyOf(IBattleObject* object)
{
    return object->AsBlock() ? Length(object->Position()) : ItemUrgency;
}

} // namespace

Autoplay::Autoplay(Device& device, Style style) : _device(device), _style(style), _random(device.Seed()) {}

void Autoplay::Play(float seconds)
{
    const double start = _device.Seconds();
    while (_device.Seconds() - start < seconds && !runHasEnded() && !_device.HasExited()) {
        if (_style == Style::ToDraft && topScreen() == C::Scenes::TarnelSkillDraft) {
            break;
        }
        act();
        _device.Frame();
    }
    lift();
    Log::Info("[Autoplay] screen={} seconds={:.0f} drafts={}", topScreen(), _device.Seconds() - start, _drafts);
}

void Autoplay::act()
{
    if (!SceneManager::TopTakesInput()) {
        lift();
    } else if (!answerScreen() && _style != Style::Idle && !makeGesture()) {
        aim();
    }
}

bool Autoplay::answerScreen()
{
    const bool drafting = topScreen() == C::Scenes::TarnelSkillDraft;
    if (_device.Seconds() < _nextLookAtScreen) {
        return drafting;
    }
    _nextLookAtScreen = _device.Seconds() + ReadingSeconds;
    const std::optional<std::string> name = controlToPress();
    const auto control = name ? ui::FindControl(*name) : std::nullopt;
    if (!control) {
        return drafting;
    }
    lift();
    _device.Tap(control->point);
    // A card does not answer while its reel spins.
    if (drafting && !SceneManager::TopTakesInput()) {
        ++_drafts;
    }
    return true;
}

std::optional<std::string> Autoplay::controlToPress()
{
    const std::string top = topScreen();
    if (top == C::Scenes::TarnelSkillDraft) {
        return fmt::format("Card{}", _random.Range(0, DraftCards));
    }
    if (top == C::Scenes::RewardMilestone) {
        // An opened box gives up its button, and then a touch on the ground goes on.
        for (int box = 1; box <= RewardBoxes; ++box) {
            if (ui::FindControl(fmt::format("Box{}", box))) {
                return fmt::format("Box{}", box);
            }
        }
        return "Continue";
    }
    if (top == C::Scenes::Tutorial) {
        return std::nullopt;
    }
    return "OK";
}

bool Autoplay::makeGesture()
{
    using Type = SpecialAttackController::Type;
    const auto* attack = find(_attack);
    if (!attack) {
        return false;
    }
    const Type type = SpecialAttackController::EquippedType();
    if (!attack->ReadyToAttack()) {
        // The advanced katana is drawn by a double touch.
        const auto* energy = find(_energy);
        if (type == Type::KATANA_ADVANCED && energy && energy->GetValue() >= 1.0f) {
            stroke({{}});
            stroke({{}});
            return true;
        }
        return false;
    }

    chooseTarget();
    const Vec2 at = _target.Live() ? _target->Position() : Vec2{0.0f, CircleRadius};
    const Vec2 across = Direction(SignedAngle({1, 0}, at) + 90.0f) * SwipeStep;
    std::vector<Vec2> points;
    switch (type) {
    case Type::KATANA_BASIC:
    case Type::KATANA_ADVANCED:
        for (const float step : {-3.0f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 1.0f, 0.0f, -1.0f, -2.0f}) {
            points.push_back(at + across * step);
        }
        slideOnto(points, reachable());
        break;
    case Type::LIGHTING_1:
        _device.Shake(RestSeconds);
        break;
    case Type::LIGHTING_2:
        points = {at};
        break;
    case Type::WIND_1:
        points = {{}, at * 0.5f, at};
        break;
    case Type::WIND_2:
        for (int i = 0; i <= CircleSteps; ++i) {
            points.push_back(Direction(90.0f - 360.0f * static_cast<float>(i) / CircleSteps) * CircleRadius);
        }
        break;
    }
    stroke(points);
    _device.Wait(RestSeconds);
    return true;
}

void Autoplay::chooseTarget()
{
    const std::vector<IBattleObject*> objects = targetsIn(find(_arena));
    IBattleObject* current = std::ranges::count(objects, _target.Live()) > 0 ? _target.Live() : nullptr;
    IBattleObject* best = objects.empty() ? nullptr : std::ranges::min(objects, {}, urgencyOf);
    if (current && urgencyOf(current) <= urgencyOf(best) + Loyalty) {
        return;
    }
    _target = best;
    _noticedAt = _device.Seconds() + ReactionSeconds;
}

void Autoplay::aim()
{
    const auto* gun = find(_gun);
    const auto* stick = find(_stick);
    if (!gun || (stick && !stick->Enable())) {
        lift();
        return;
    }
    // A touch that began while the game stood still steers nothing.
    if (_touching && std::abs(SignedAngle(Direction(gun->Rotate()), _aim)) > AimTolerance) {
        lift();
    }
    const std::optional<Vec2> point = aimPoint();
    if (!point) {
        return;
    }
    const float mostTurn = TurnDegreesPerSecond * Time::FixedDelta;
    const float turn = std::clamp(SignedAngle(Direction(gun->Rotate()), *point), -mostTurn, mostTurn);

    const bool onStick = stick && stick->TypeJoystick() != data::JoystickType::TAP;
    const Vec2 centre = onStick ? stick->GetObject().Position() : Vec2{};
    _aim = Direction(gun->Rotate() + turn);
    touch(centre + _aim * ThumbReach);
}

std::optional<Vec2> Autoplay::aimPoint()
{
    // The tutorial's guide shows where it wants the aim, and nothing happens until it is there.
    if (topScreen() == C::Scenes::Tutorial) {
        if (const auto* guide = find(_guide); guide && guide->IsShowing()) {
            return guide->Target();
        }
    }
    chooseTarget();
    if (!_target.Live()) {
        return std::nullopt;
    }
    const Vec2 at = _target->Position();
    const Vec2 velocity = (at - std::exchange(_targetWasAt, at)) / Time::FixedDelta;
    if (_device.Seconds() < _noticedAt) {
        return std::nullopt;
    }
    const Vec2 lead = Length(velocity) < FastestWalk ? velocity * (Length(at) / ShurikenSpeed) : Vec2{};
    return weakSpotOf(*_target) + lead;
}

void Autoplay::stroke(const std::vector<Vec2>& points)
{
    lift();
    const Rect reach = reachable();
    for (const Vec2& point : points) {
        touch(glm::clamp(point, reach.min, reach.max));
        _device.Frame();
    }
    lift();
}

void Autoplay::touch(Vec2 point)
{
    const Vec2 finger = Camera::Main().WorldToCanvas(point);
    if (std::exchange(_touching, true)) {
        Input::FeedMove(finger);
    } else {
        Input::FeedDown(finger);
    }
}

void Autoplay::lift()
{
    if (std::exchange(_touching, false)) {
        Input::FeedUp();
        _device.Frame();
    }
}

} // namespace drive
