/*
 * Takes one half of a whirlwind through appearing, idling, an optional flight and disappearing,
 * with `_area` choosing between the ground and the funnel animations. `Init` puts back the state
 * that an earlier use may have left. Both the owning attack and the edge check in `Update` end the
 * effect through `DoDestroy`.
 */
#include "player/attacks/WindEffect.h"

#include "engine/animation/Rig.h"
#include "engine/render/Particles.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "player/attacks/AttackArea.h"

namespace player {

namespace Config = C::GameConfig::SASystemConfig;

namespace {

/// The debris thrown up when a gesture stirs it.
constexpr int GustCount = 18;

} // namespace

WindEffect::WindEffect(engine::Rig& rig, engine::Particles& debris, AttackArea* area)
    : SkeletonEffect(rig, {}), _debris(debris), _area(area)
{
}

void WindEffect::Init()
{
    _doMove = false;
    _hasCompleted = false;
    GetObject().SetLocalScale(1.0f);
    _skeletonAnimation.Play(_area ? AnimationName::AppearBot : AnimationName::AppearTop);
    _skeletonAnimation.Queue(_area ? AnimationName::IdleBot : AnimationName::IdleTop, engine::Loop::Yes);
}

void WindEffect::Move(engine::Vec2 direction)
{
    // Normalizing drops the length of the flick, so short and long flicks give the same speed.
    _vectorVelocity = engine::Normalized(direction) * Config::Wind1::Velocity;
    _doMove = true;
    _debris.Emit(GustCount);
}

void WindEffect::SetCircleFingerCount(int count)
{
    GetObject().SetLocalScale(1.0f + Config::Wind2::SizeIncreasePercentPerCircleFinger * static_cast<float>(count));
    _debris.Emit(GustCount);
}

void WindEffect::DoDestroy()
{
    // A second call returns here, so the disappearing animation is not started again.
    if (std::exchange(_hasCompleted, true)) {
        return;
    }
    if (_area) {
        _area->SetOpen(false);
    }
    _debris.Stop();
    _skeletonAnimation.Play(_area ? AnimationName::DisappearBot : AnimationName::DisappearTop);
    listenToCompletion();
}

void WindEffect::Update()
{
    if (!_doMove || _hasCompleted) {
        return;
    }
    const engine::Camera& camera = engine::Camera::Main();
    // The padding is in pixels, hence the division: 100 pixels at 50 per unit would pull the edges
    // in by 2 units.
    if (camera.View().Grown(-Config::Wind1::PaddingOffset / camera.PixelsPerUnit()).Contains(GetObject().Position())) {
        GetObject().Translate(_vectorVelocity * engine::Time::Delta());
    } else {
        DoDestroy();
    }
}

} // namespace player
