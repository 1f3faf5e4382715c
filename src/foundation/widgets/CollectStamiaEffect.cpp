/*
 * Drives a coin through a chain in which each end starts the next step: Init plays the fall and
 * the rest, the last queued animation calls jumpToTarget, and the end of the arc calls arrive,
 * which raises OnComplete. The end position is read only when the jump starts, so it may still be
 * set after Init.
 */
#include "foundation/widgets/CollectStamiaEffect.h"

#include "engine/animation/Rig.h"
#include "engine/render/Trail.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/utils/BezierJump.h"
#include "kit/Theme.h"

namespace foundation {

namespace {
constexpr float FlightSpeed = 2000.0f;
constexpr float RestSeconds = 1.0f;
constexpr float LandingSeconds = 0.5f;
} // namespace

CollectStamiaEffect::CollectStamiaEffect()
    : _trail(GetObject().Add<engine::Trail>({.startWidth = 30.0f, .startColor = kit::color::Gold})),
      _rig(GetObject().Add<engine::Rig>({.name = "effects/collect_coin"})),
      _bezierJump(GetObject().Add<BezierJump>())
{
    _bezierJump.OnComplete.Subscribe(this, &CollectStamiaEffect::arrive);
}

void CollectStamiaEffect::Init()
{
    _bezierJump.Init(FlightSpeed);
    // Resets the amount, so SetCoin has to come after Init.
    _coinAmount = 1;
    _trail.SetEnabled(false);
    _rig.Play("goldnotice_falling");
    _rig.Queue("goldnotice_groundidle");
    _rig.Queue("goldnotice_readytofly", engine::Loop::No, 0, RestSeconds)
        .OnComplete.Subscribe(this, &CollectStamiaEffect::jumpToTarget);
    StartRoutine(engine::After(LandingSeconds, [] { G::AudioPlayer().PlaySound(C::AudioIds::Sound::CoinDrop4); }));
}

void CollectStamiaEffect::jumpToTarget()
{
    _rig.Play("goldnotice_fly", engine::Loop::Yes);
    // Cleared before it is switched on, so that no streak from an earlier flight shows.
    _trail.Clear();
    _trail.SetEnabled(true);
    _bezierJump.ArcBelow(_endPosition);
}

void CollectStamiaEffect::arrive()
{
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::CoinCollect);
    OnComplete.Raise(*this);
    _trail.SetEnabled(false);
}

} // namespace foundation
