/*
 * Runs the ground part of a strike, passing the contacts of its area on as its own event while the
 * clip plays.
 */
#include "player/attacks/LightingBotEffect.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Object.h"
#include "player/attacks/AttackArea.h"
#include "player/attacks/LightingAttack.h"

namespace player {

using Names = LightingAttack::AnimationName;

void LightingBotEffect::Init(int type, engine::Vec2 position, float radius, int damage)
{
    GetObject().SetPosition(position);
    // Has to come first: it closes the area and drops all its listeners, including the one that
    // the previous life added.
    _area.Prepare(radius, damage);
    _area.SetOpen(damage > 0);
    _area.OnEnter.Subscribe(this, [this](battle::IBattleObject& obj) { OnAreaEnter.Raise(obj); });

    const char* thunder = type == 0 ? Names::ThunderBot : Names::ThunderBot2;
    _skeletonAnimation.Play(LightingAttack::IsStatueLook() ? Names::StatueBot : thunder);
    listenToCompletion();
}

void LightingBotEffect::DoDestroy()
{
    // The field is being cleared, and what comes onto it next is not to be hurt.
    _area.SetOpen(false);
    if (!LightingAttack::IsStatueLook()) {
        _skeletonAnimation.Play(Names::Disappear);
    }
}

} // namespace player
