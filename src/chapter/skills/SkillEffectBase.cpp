/*
 * Gives skill effects a common start and guarded access to the run's services. `Init` stores the
 * context and then calls `setUp`; the helpers read that context, so none but the static ones may
 * be used before `Init`.
 */
#include "chapter/skills/SkillEffectBase.h"

#include "battle/blocks/Block.h"
#include "battle/field/BattleField.h"
#include "chapter/skills/SkillVfxService.h"
#include "engine/scene/Object.h"

namespace chapter {

using battle::Block;
using engine::Object;
using engine::Task;
using engine::Vec2;

void SkillEffectBase::Init(const SkillContext& ctx, const SkillDef& def, int /*rank*/)
{
    // Only the address is kept, and it is set first because `setUp` may already call the helpers.
    _ctx = &ctx;
    setUp(def);
}

bool SkillEffectBase::isEvery(int every, const battle::BallBounceInfo& info)
{
    // With 3 it holds at bounces 3, 6 and 9. Zero is ruled out before the modulo would divide by
    // it.
    return every > 0 && info.BounceCount % every == 0;
}

Block* SkillEffectBase::enemyHit(const battle::BallBounceInfo& info)
{
    return info.HitObject ? info.HitObject->AsBlock() : nullptr;
}

bool SkillEffectBase::isPaused() const
{
    return _ctx->IsPaused && _ctx->IsPaused();
}

std::vector<Block*> SkillEffectBase::blocks() const
{
    return _ctx->BattleField ? _ctx->BattleField->GetAllBlocks() : std::vector<Block*>{};
}

void SkillEffectBase::explode(Vec2 centre, float radius, int damage) const
{
    if (_ctx->SpawnAoe) {
        _ctx->SpawnAoe(centre, radius, damage);
    }
}

void SkillEffectBase::play(std::string_view key, Vec2 position) const
{
    if (_ctx->Vfx) {
        _ctx->Vfx->Play(key, position);
    }
}

Object* SkillEffectBase::spawnPersistent(std::string_view key, Vec2 position, Object* parent) const
{
    return _ctx->Vfx ? _ctx->Vfx->SpawnPersistent(key, position, parent) : nullptr;
}

Task<> SkillEffectBase::repeat(float seconds, std::function<void()> check) const
{
    while (true) {
        // The wait comes first, so nothing is checked at the start. A turn that falls in a pause
        // is dropped, not made up.
        co_await engine::Seconds(seconds);
        if (!isPaused()) {
            check();
        }
    }
}

} // namespace chapter
