/*
 * Places the bolt, plays its clip once and reports when the clip is over. Both ways of starting
 * end in the same `Init`, and the one with a target registers it first, so its death can silence
 * the report.
 */
#include "player/attacks/LightingAttackEffect.h"

#include "battle/field/IBattleObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Object.h"
#include "player/attacks/LightingAttack.h"

namespace player {

using Names = LightingAttack::AnimationName;

void LightingAttackEffect::Init(int type, engine::Vec2 position)
{
    GetObject().SetPosition(position);
    const char* thunder = type == 0 ? Names::ThunderTop : Names::ThunderTop2;
    _skeletonAnimation.Play(LightingAttack::IsStatueLook() ? Names::StatueTop : thunder);
    listenToCompletion();
}

void LightingAttackEffect::Init(int type, battle::IBattleObject& target)
{
    SetTarget(target);
    Init(type, target.Position());
}

void LightingAttackEffect::DoDestroy()
{
    if (!LightingAttack::IsStatueLook()) {
        _skeletonAnimation.Play(Names::Disappear);
    }
}

void LightingAttackEffect::onDestroyTarget(battle::IBattleObject&)
{
    // A strike kills in its first frame. The bolt plays on, or the best ones would never be seen.
    OnFinishAttack.Clear();
}

void LightingAttackEffect::onComplete(const engine::RigEntry&)
{
    // Raised before the effect is given up, while its target and position still hold for the
    // listeners.
    OnFinishAttack.Raise(_target.Live());
    DestroyEffect();
}

} // namespace player
