/*
 * Shows a charged enemy's energy as an orb that rides on it and, after its death, flies along a
 * curve to the bar. `Init` gives a reused orb its riding look again; `onDestroyTarget` cuts it
 * loose and either ends it or starts `fly`, which finishes with the bar's add animation and
 * `DestroyEffect`.
 */
#include "player/EnergyEffect.h"

#include "battle/Layers.h"
#include "battle/field/Destroyer.h"
#include "battle/field/IBattleObject.h"
#include "battle/health/Health.h"
#include "engine/animation/Rig.h"
#include "engine/render/Trail.h"
#include "engine/scene/Object.h"
#include "foundation/utils/MathHelper.h"
#include "kit/Theme.h"
#include "player/EnergyBar.h"

namespace player {

using namespace engine;

namespace {

constexpr const char* OrbRig = "effects/energy";
constexpr float Speed = 15.0f;
constexpr float GrowthInFlight = 0.2f;
/// How far along the way the curve bulges, and by how much of the way.
constexpr float Bulge = 0.4f;

/// Up and away from the middle of the field.
Vec2 controlPoint(Vec2 start, Vec2 target)
{
    // From (3, 0) to (0, 4) the step is (-1.2, 1.6) with length 2, so the control point is (1.8,
    // 1.6) + (2, 2) = (3.8, 3.6). A start at x = 0 bulges to the right.
    const Vec2 step = (target - start) * Bulge;
    return start + step + Vec2{start.x >= 0.0f ? 1.0f : -1.0f, 1.0f} * Length(step);
}

} // namespace

battle::EffectTemplate EnergyEffect::Template(EnergyBar& energyBar, Object& spawnRoot)
{
    // The lambda keeps references to the bar and the root, so both must outlive the template.
    return {Type::ENERGY, [&energyBar, &spawnRoot](Object& orb) -> Effect& {
                Rig::Preload(OrbRig);
                auto& trail = orb.Add<Trail>({.seconds = 0.22f,
                                              .startWidth = 0.36f,
                                              .startColor = kit::color::Sky,
                                              .layer = battle::SortingLayer::CanvasEffect});
                return orb.Add<EnergyEffect>(orb.Add<Rig>({.name = OrbRig}), trail, energyBar, spawnRoot);
            }};
}

EnergyEffect::EnergyEffect(Rig& rig, Trail& trail, EnergyBar& energyBar, Object& spawnRoot)
    : SkeletonEffect(rig, AnimationName::Appear), _trail(trail), _energyBar(energyBar), _spawnRoot(spawnRoot)
{
}

void EnergyEffect::Init()
{
    // From here on, what `fly` leaves on a reused orb is undone: the layer, the looped flight, the
    // trail and the larger scale.
    _skeletonAnimation.SetSortingLayer(battle::SortingLayer::ItemText);
    _skeletonAnimation.Play(AnimationName::Appear);
    _skeletonAnimation.Queue(AnimationName::Idle, Loop::Yes);
    _trail.SetEnabled(false);
    _delayTime = 0.0f;
    GetObject().SetLocalScale(_originScale);
    GetObject().SetLocalRotation(0.0f);
}

void EnergyEffect::UpdateOriginScale(Vec2 scale)
{
    _originScale = scale;
    GetObject().SetLocalScale(scale);
}

void EnergyEffect::onDestroyTarget(battle::IBattleObject& obj)
{
    // The enemy may be back from its pool, and die again, before the orb has arrived.
    obj.Destroyer().OnDestroy.Unsubscribe(this);
    // Parts the orb from the enemy, which goes back to its pool, and keeps its place in the world
    // as the start of the flight.
    GetObject().SetParent(&_spawnRoot, Object::Keep::WorldPlacement);
    // Health left means removal without a kill. The bar gains nothing for that either, so no orb
    // flies.
    if (obj.Health().Current() > 0) {
        DestroyEffect();
    } else {
        StartRoutine(fly());
    }
}

Task<> EnergyEffect::fly()
{
    co_await Seconds(_delayTime);
    Object& orb = GetObject();
    const Vec2 start = orb.Position();
    const Vec2 target = _energyBar.Inlet();
    const Vec2 control = controlPoint(start, target);
    // Taken from the straight distance: 7.5 units take 0.5 seconds, though the curve is longer.
    // With no distance the loop is skipped, so its division never meets a zero time.
    const float movingTime = Distance(start, target) / Speed;

    _skeletonAnimation.Play(AnimationName::Fly, Loop::Yes);
    _skeletonAnimation.SetSortingLayer(battle::SortingLayer::CanvasEffect);
    _trail.SetEnabled(true);
    // Added, not multiplied: a scale of 1 becomes 1.2, and 0.5 becomes 0.7.
    orb.SetLocalScale(_originScale.x + GrowthInFlight);
    for (float movedTime = 0.0f; movedTime < movingTime; movedTime += Time::Delta()) {
        orb.SetPosition(foundation::MathHelper::GetPositionWithBezier(start, control, target, movedTime / movingTime));
        co_await NextFrame();
    }
    _energyBar.DoAddEnergyAnim();
    DestroyEffect();
}

} // namespace player
