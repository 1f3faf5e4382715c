#include "chapter/skills/visuals/SlowZoneVisual.h"

#include "battle/Layers.h"
#include "engine/animation/Rig.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <utility>

namespace chapter {

using engine::Time;

namespace {

constexpr const char* AppearAnim = "slow_zone_appear";
/// It is sorted as if it lay this much further back.
constexpr float BehindOffset = 2.5f;
/// Of its art, in world units.
constexpr float ArtRadius = 2.0f;

} // namespace

SlowZoneVisual::SlowZoneVisual(engine::Rig& skeleton, float lifetime, float fadeOutTime)
    : _skeleton(skeleton), _lifetime(lifetime), _fadeOutTime(fadeOutTime)
{
}

void SlowZoneVisual::OnEnable()
{
    _elapsed = 0.0f;
    _placed = false;
    _skeleton.SetAlpha(0.0f);
    _skeleton.Play(AppearAnim);
}

void SlowZoneVisual::LateUpdate()
{
    // It is put where it wells up once it is taken from its pool, and lies there: its depth is read once, which spares
    // reading the object each frame of a field that holds hundreds of bogs.
    if (!std::exchange(_placed, true)) {
        const engine::Vec2 centre = GetObject().Position();
        _skeleton.SetSortingOrder(battle::DepthOrder(centre.y + BehindOffset));
        _mark.Lay(centre, ArtRadius * GetObject().LocalScale().x);
    }
    _elapsed += Time::Delta();
    const float fade = _fadeOutTime > 0.0f ? engine::Clamp01((_lifetime - _elapsed) / _fadeOutTime) : 1.0f;
    _skeleton.SetAlpha(_mark.Alpha(Time::Delta()) * fade);
}

} // namespace chapter
