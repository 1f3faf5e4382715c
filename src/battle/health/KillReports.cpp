/*
 * Turns one kill into quest progress, in reports that each count 1. A block is reported as an
 * enemy, as its kind and under each state it is in; each of these goes out plainly, by the means
 * of the kill and, where a booster did it, as a booster kill. An item is reported only when a
 * sword cuts it down.
 */
#include "battle/health/KillReports.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockMove.h"
#include "battle/health/Damage.h"
#include "data/quests/QuestService.h"
#include "foundation/G.h"

namespace battle {

using data::ActionType;
using data::ConditionType;
using data::TargetType;

namespace {

void report(ActionType action, TargetType target, ConditionType condition, bool haveCondition = true)
{
    // The service takes the flag before the condition, the reverse of the order in this helper.
    G::QuestService().TrackingQuestProgress(action, target, haveCondition, condition, 1);
}

ConditionType conditionOf(Weapon weapon, bool isDoubleThrow)
{
    // The order decides: during a double throw a bomb kill counts as DoubleThrow, but a sword kill
    // still counts as Katana.
    if (weapon == Weapon::Sword || weapon == Weapon::Lightning) {
        return ConditionType::Katana;
    }
    if (isDoubleThrow) {
        return ConditionType::DoubleThrow;
    }
    switch (weapon) {
    case Weapon::Shuriken:
        return ConditionType::Suriken;
    case Weapon::Bomb:
        return ConditionType::Bomb;
    case Weapon::FireBreath:
        return ConditionType::FireBreath;
    default:
        // Weapon::Other lands here, as sword and lightning have already returned.
        return ConditionType::None;
    }
}

void reportBlock(const Block& block, Weapon weapon)
{
    const ConditionType means = conditionOf(weapon, block.Arena().Field().IsDoubleThrow());
    // A shuriken kill is a booster kill only during a double throw, when its means is DoubleThrow.
    const bool byBooster =
        means == ConditionType::DoubleThrow || means == ConditionType::Bomb || means == ConditionType::FireBreath;
    const TargetType kind = KindOf(block.BlockType()).QuestTarget;
    const ActivePriority heldBy = block.BlockMove().CurrentActive();

    const auto plainly = [](TargetType target) { report(ActionType::Destroy, target, ConditionType::None, false); };
    const auto byMeans = [&](TargetType target) { report(ActionType::Destroy, target, means); };
    const auto asBooster = [&](TargetType target) {
        if (byBooster) {
            report(ActionType::Destroy, target, ConditionType::Booster);
        }
    };

    plainly(TargetType::AllEnemy);
    const std::pair<TargetType, bool> states[]{
        {TargetType::CoinEnemy, block.Coin || heldBy == ActivePriority::SpecialAttack},
        {TargetType::DangerEnemy, block.HasWarning()},
        {TargetType::EnergyEnemy, block.Energy.has_value()},
        {TargetType::FreezedEnemy, heldBy == ActivePriority::Freeze || block.BlockMove().IsHeldFrozen()},
    };
    // States add up rather than exclude each other. A bomb kill of a frozen block with a warning
    // sends three reports for each of the two states, and twelve in all; a plain shuriken kill of
    // a block in no state sends four.
    for (const auto& [state, applies] : states) {
        if (applies) {
            byMeans(state);
            plainly(state);
            asBooster(state);
        }
    }
    asBooster(TargetType::AllEnemy);
    asBooster(kind);
    byMeans(TargetType::AllEnemy);
    byMeans(kind);
    plainly(kind);
}

void reportItemCutDown(BattleObjectKind item)
{
    constexpr std::pair<BattleObjectKind, TargetType> Targets[]{
        {BattleObjectKind::Bomb, TargetType::Bomb},
        {BattleObjectKind::FreezingWind, TargetType::FreezeWind},
        {BattleObjectKind::DoubleThrow, TargetType::DoubleThrow},
        {BattleObjectKind::UpgradeGun, TargetType::Levelup},
    };
    // Sent for whatever item was cut. The table may add one more: a cut bomb gives two reports, a
    // reward box only this one.
    report(ActionType::Trigger, TargetType::Boosters, ConditionType::Katana);
    for (const auto& [kind, target] : Targets) {
        if (kind == item) {
            report(ActionType::Trigger, target, ConditionType::Katana);
        }
    }
}

} // namespace

void ReportKill(IBattleObject& victim, Weapon weapon)
{
    if (const Block* block = victim.AsBlock()) {
        reportBlock(*block, weapon);
    } else if (weapon == Weapon::Sword) {
        // Lightning shares the Katana condition for blocks, but does not get here for items.
        reportItemCutDown(victim.Kind());
    }
}

} // namespace battle
