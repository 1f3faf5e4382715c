/*
 * Builds a warning sign as a child of its target, without a pool or the EffectSpawner. Create
 * therefore calls Init itself, and with no pool behind it the sign's object is destroyed when it
 * ends.
 */
#include "battle/effects/DangerAlert.h"

#include "battle/Layers.h"
#include "battle/field/IBattleObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"

namespace battle {

namespace {

constexpr const char* SignRig = "effects/danger_alert";

} // namespace

void DangerAlert::Preload()
{
    engine::Rig::Preload(SignRig);
}

// Does not preload the rig; Preload, which DangerCircle calls in its constructor, does that ahead
// of time.
DangerAlert& DangerAlert::Create(IBattleObject& target, engine::Vec2 localPosition, float scale)
{
    engine::Object& object = target.GetObject().AddChild("DangerAlert", localPosition);
    object.SetLocalScale(scale);
    auto& rig = object.Add<engine::Rig>({.name = SignRig, .layer = SortingLayer::ItemText, .order = 1});
    auto& alert = object.Add<DangerAlert>(rig);
    alert.Init();
    alert.SetTarget(target);
    return alert;
}

DangerAlert::DangerAlert(engine::Rig& rig) : Effect(Type::DANGER_ALERT), _skeletonAnimation(rig) {}

void DangerAlert::Init()
{
    _skeletonAnimation.Play("alert_appear");
    _skeletonAnimation.Queue("alert_idle", engine::Loop::Yes, 0, C::GameConfig::DelayTimeBetweenLoopsBlockMerger);
}

} // namespace battle
