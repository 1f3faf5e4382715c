/*
 * Applies powers, special attacks and revives to the objects on the field. Freezing and lightning
 * switch blocks off and on through SetActive with the Freeze priority, while special attacks hang
 * tagged effects on objects and later remove them by that tag. Both ways of clearing an area go
 * through clearBlocks, which differs only in the test for being inside. Work on many objects
 * starts from a snapshot of the list, so the list itself may change meanwhile.
 */
#include "battle/field/BattleField.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockMove.h"
#include "battle/effects/EffectSpawner.h"
#include "battle/effects/IEnergyMarker.h"
#include "battle/field/Destroyer.h"
#include "data/quests/QuestService.h"
#include "data/tables/DataService.h"
#include "engine/core/ScopeExit.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/utils/XRandom.h"

namespace battle {

using data::PowerUpType;
using data::SpecialAttackType;
using engine::Vec2;

namespace {

constexpr float LongestEnergyDelay = 0.3f;

} // namespace

void BattleField::SetActiveAll(bool active, ActivePriority priority)
{
    for (Block* block : GetAllBlocks()) {
        block->SetActive(active, priority);
    }
}

void BattleField::OnGameOver()
{
    for (Block* block : GetAllBlocks()) {
        block->BlockMove().OnGameOver();
    }
}

void BattleField::UsePowerUp(bool active, PowerUpType power)
{
    if (power != PowerUpType::FREEZE_WIND) {
        return;
    }
    if (active) {
        for (Block* block : GetAllBlocks()) {
            UsePowerUpOnBlock(*block, power);
        }
    } else {
        // Thawing goes over the blocks on the field now, including those that arrived after the
        // freeze began.
        SetActiveAll(true, ActivePriority::Freeze);
        _effectSpawner.RemoveByType(Effect::Type::FREEZE_HIT);
    }
}

void BattleField::UsePowerUpOnBlock(Block& block, PowerUpType power)
{
    if (power == PowerUpType::FREEZE_WIND) {
        block.SetActive(false, ActivePriority::Freeze);
        createFreezeWindEffect(block);
    }
}

void BattleField::createFreezeWindEffect(Block& block)
{
    _effectSpawner.Spawn(Effect::Type::FREEZE_HIT).AttachTo(block);
    // One freeze is reported twice, once for quests about all enemies and once for the block's own
    // target type.
    const data::TargetType kind = KindOf(block.BlockType()).QuestTarget;
    for (const data::TargetType target : {data::TargetType::AllEnemy, kind}) {
        G::QuestService().TrackingQuestProgress(data::ActionType::Freeze, target, true, data::ConditionType::FreezeWind,
                                                1);
    }
}

void BattleField::UseSpecialAttack(bool active)
{
    if (!active) {
        // Only effects tagged SPECIAL_ATTACK go, so coins and energy from other sources stay.
        // Markers spawned for the attack must therefore be given that tag.
        _effectSpawner.RemoveByTypeAndKind(Effect::Type::BLOCK_COIN, Effect::Kind::SPECIAL_ATTACK);
        _effectSpawner.RemoveByTypeAndKind(Effect::Type::ENERGY, Effect::Kind::SPECIAL_ATTACK);
        return;
    }
    for (IBattleObject* obj : GetAllObjects()) {
        const Block* block = obj->AsBlock();
        if (!block) {
            createEnergyEffect(*obj);
        } else if (!block->Coin) {
            // Only a block without a coin of its own gets this marker.
            Effect& marker = _effectSpawner.Spawn(Effect::Type::BLOCK_COIN);
            marker.AttachTo(*obj);
            marker.SetEffectKind(Effect::Kind::SPECIAL_ATTACK);
        }
    }
}

void BattleField::createEnergyEffect(IBattleObject& item)
{
    // These two would be wasted during a special attack, so they pay in energy instead.
    if (item.Kind() != BattleObjectKind::FireBreath && item.Kind() != BattleObjectKind::DoubleThrow) {
        return;
    }
    const data::BlockConfig& config = G::DataService().BlockConfig();
    item.Energy = BlockEnergy{config.PowerupEnergyValue};
    // The energy is shown as markers worth EnergyValue each: 10 at 2.5 apiece gives 4. An
    // EnergyValue of 0 gives no markers instead of a division by zero, but the item still gets its
    // energy and the sound still plays.
    const int count =
        config.EnergyValue > 0.0f ? engine::RoundToInt(config.PowerupEnergyValue / config.EnergyValue) : 0;
    for (int i = 0; i < count; ++i) {
        Effect& marker = _effectSpawner.Spawn(Effect::Type::ENERGY);
        marker.AttachTo(item);
        marker.GetObject().SetRotation(0.0f);
        marker.SetEffectKind(Effect::Kind::SPECIAL_ATTACK);
        if (auto* orb = marker.GetObject().Find<IEnergyMarker>()) {
            orb->UpdateOriginScale({1.0f, 1.0f});
            // Random delays keep the markers of one item from moving in step.
            orb->SetDelayTime(foundation::XRandom::Range(0.0f, LongestEnergyDelay));
        }
    }
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::EnergyUp);
}

void BattleField::UseSpecialEffectOnBlock(bool useEffect, const std::vector<IBattleObject*>& objects,
                                          SpecialAttackType type)
{
    if (type != SpecialAttackType::LIGHTING_1 && type != SpecialAttackType::LIGHTING_2) {
        return;
    }
    // Items in the list are skipped, since only blocks can be stunned.
    for (IBattleObject* obj : objects) {
        if (Block* block = obj->AsBlock()) {
            block->SetActive(!useEffect, ActivePriority::Freeze);
        }
    }
}

engine::Task<> BattleField::DoOneMoreChance(engine::Rect bounds, float seconds)
{
    {
        // Also when the run is left during the wait, or the next one would score nothing.
        const engine::ScopeExit lowerFlag([this] { _onOneMoreChance = false; });
        // Raised before the clearing, so that whatever reacts to a destroyed block can already see
        // through IsOneMoreChance that this is a revive.
        _onOneMoreChance = true;
        // A point that clamping leaves unchanged is inside, edges included. In a box from 0 to 10,
        // x = 12 becomes 10 and is outside, while x = 10 stays and is inside.
        clearBlocks([&](Vec2 at) { return glm::clamp(at, bounds.min, bounds.max) == at; });
        co_await engine::Seconds(seconds);
    }
    // Raised after the inner scope has closed, so listeners find IsOneMoreChance already false.
    OnOMCDone.Raise();
}

int BattleField::ClearEnemiesInRadius(Vec2 center, float radius)
{
    return clearBlocks([&](Vec2 at) { return engine::LengthSquared(at - center) <= radius * radius; });
}

int BattleField::clearBlocks(const std::function<bool(Vec2)>& isInside)
{
    // The blocks are chosen before any is destroyed, and held by Ref because the end of one may
    // end another before its turn.
    std::vector<engine::Ref<Block>> doomed;
    for (Block* block : GetAllBlocks()) {
        if (isInside(block->Position())) {
            doomed.emplace_back(block);
        }
    }
    for (const engine::Ref<Block>& block : doomed) {
        if (block.Live()) {
            // The wait to combine is lifted before DoDestroy, so a block chosen for a merge is
            // cleared like the others.
            block->Destroyer().SetIsWaitToCombine(false);
            block->CreateDestroyEffect();
            block->Destroyer().DoDestroy();
        }
    }
    return static_cast<int>(doomed.size());
}

} // namespace battle
