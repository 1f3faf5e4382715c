#include "chapter/skills/visuals/VacuumVisual.h"

#include "battle/Layers.h"
#include "engine/animation/Rig.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <utility>

namespace chapter {

namespace {

constexpr const char* AppearAnim = "appear_vacuum";
constexpr const char* LoopAnim = "vacuum";
/// It is sorted as if it lay this much further back.
constexpr float BehindOffset = 4.0f;
/// Of its art, in world units.
constexpr float ArtRadius = 2.0f;

} // namespace

void VacuumVisual::OnEnable()
{
    _placed = false;
    _skeleton.Play(AppearAnim);
    _skeleton.Queue(LoopAnim, engine::Loop::Yes);
}

// It is put where it opens once it is taken from its pool, and stays there: its depth and place are read once.
void VacuumVisual::LateUpdate()
{
    if (!std::exchange(_placed, true)) {
        const engine::Vec2 centre = GetObject().Position();
        _skeleton.SetSortingOrder(battle::DepthOrder(centre.y + BehindOffset));
        _mark.Lay(centre, ArtRadius * GetObject().LocalScale().x);
    }
    _skeleton.SetAlpha(_mark.Alpha(engine::Time::Delta()));
}

} // namespace chapter
