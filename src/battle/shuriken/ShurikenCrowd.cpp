#include "battle/shuriken/ShurikenCrowd.h"

#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace battle {

namespace {

/// How much of the way from calm to crowded it may go in a second: the number in flight swings from throw to throw.
constexpr float EasePerSecond = 1.5f;

} // namespace

void ShurikenCrowd::LateUpdate()
{
    const auto& children = GetObject().Children();
    const auto flying =
        std::ranges::count_if(children, [](const engine::Object* child) { return child->IsActiveSelf(); });
    const float target = engine::Clamp01(float(flying - Calm) / float(Crowded - Calm));
    const float step = EasePerSecond * engine::Time::RealDelta();
    _crowding = std::clamp(target, _crowding - step, _crowding + step);
    _shurikens.SetAlpha(engine::Lerp(1.0f, CrowdedAlpha, _crowding));
    _bounceEffects.SetAlpha(engine::Lerp(1.0f, CrowdedBounceAlpha, _crowding));
}

} // namespace battle
