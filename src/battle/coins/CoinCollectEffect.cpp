/*
 * Plays a coin's life from drop to payout. Template builds the parts for a pooled object; Init
 * then starts each life by resetting its state and setting two timers, one for the landing sound
 * and one for the flight. When the jump completes, arrive raises OnComplete and ends the effect.
 * SetCoin and SetEndPosition have to come after Init, which puts both values back.
 */
#include "battle/coins/CoinCollectEffect.h"

#include "battle/Layers.h"
#include "engine/animation/Rig.h"
#include "engine/render/Trail.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/utils/BezierJump.h"
#include "kit/Theme.h"

namespace battle {

namespace {
constexpr const char* RigName = "effects/collect_coin";
constexpr float FlightSpeed = 15.0f;
constexpr float RestSeconds = 1.0f;
constexpr float LandingSeconds = 0.5f;
} // namespace

EffectTemplate CoinCollectEffect::Template(const engine::Component& keeper)
{
    return {Type::COLLECT_COIN, [&keeper](engine::Object& object) -> Effect& {
                engine::Rig::Preload(RigName);
                auto& trail = object.Add<engine::Trail>(
                    {.startColor = kit::color::Gold.WithAlpha(0.8f), .layer = SortingLayer::CanvasEffect});
                auto& rig = object.Add<engine::Rig>({.name = RigName, .layer = SortingLayer::CanvasEffect, .order = 1});
                return object.Add<CoinCollectEffect>(keeper.GetObject(), rig, trail);
            }};
}

CoinCollectEffect::CoinCollectEffect(const engine::Object& keeper, engine::Rig& rig, engine::Trail& trail)
    : _keeper(keeper), _rig(rig), _trail(trail), _bezierJump(GetObject().Add<foundation::BezierJump>())
{
    // Subscribed in the constructor and not in Init, since the object and its jump serve more than
    // one flight.
    _bezierJump.OnComplete.Subscribe(this, &CoinCollectEffect::arrive);
}

void CoinCollectEffect::Init()
{
    _bezierJump.Init(FlightSpeed);
    _coinAmount = 1;
    _endPosition.reset();
    _trail.SetEnabled(false);
    _rig.Play("goldnotice_falling");
    _rig.Queue("goldnotice_groundidle", engine::Loop::Yes);
    StartRoutine(engine::After(
        RestSeconds, [this] { JumpToTarget(); }, engine::Clock::Real));
    StartRoutine(engine::After(LandingSeconds, [] { G::AudioPlayer().PlaySound(C::AudioIds::Sound::CoinDrop4); }));
}

void CoinCollectEffect::JumpToTarget()
{
    // Clearing before enabling keeps points of an earlier flight out of the new streak.
    _trail.Clear();
    _trail.SetEnabled(true);
    _rig.Play("goldnotice_fly", engine::Loop::Yes);
    // The goal is read at take-off, so a keeper that moved since the drop is still met.
    _bezierJump.ArcBelow(_endPosition.value_or(_keeper.Position()));
}

void CoinCollectEffect::DestroyEffect()
{
    // Goes before the base call, which may return the object to its pool. A coin ended early drops
    // its handlers without raising OnComplete.
    OnComplete.Clear();
    Effect::DestroyEffect();
}

void CoinCollectEffect::arrive()
{
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::CoinCollect);
    OnComplete.Raise(*this);
    DestroyEffect();
}

} // namespace battle
