/*
 * Looks for two mergeable blocks that touch and hands them to BlockCombine. Update counts down the
 * interval, then mergeFirstPair takes a fresh list from the field, drops the blocks that are not
 * fit to merge and compares each remaining pair once. No block pointer is kept between checks.
 */
#include "battle/enemies/SalmonMergeController.h"

#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/enemies/BlockCombine.h"
#include "battle/enemies/BlockMerge.h"
#include "battle/field/BattleField.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace battle {

using namespace engine;

namespace {

/// A merged salmon is marked when it has this many times the hit points that its stronger half started with.
constexpr float DangerFactor = 1.5f;

bool isMergeable(const Block& block)
{
    // Only the merge product carries the mark, so the others need no look.
    const auto* merge = KindOf(block.BlockType()).MergeProduct ? block.GetObject().Find<BlockMerge>() : nullptr;
    return merge && merge->IsEnabled() && block.Collider().IsEnabled() && block.Enable() && block.CanMerged() &&
           !block.IsMergeOnCooldown() && !block.Destroyer().IsDestroy() && !block.Destroyer().IsWaitToCombine();
}

bool isDangerous(const Block& a, const Block& b)
{
    // Current hit points are added up, but the measure is the larger maximum. With maxima of 100
    // and 80 the limit is 150: a sum of 160 marks the product, exactly 150 does not. A mark on
    // either half is passed on whatever the sum.
    const int together = a.Health().Current() + b.Health().Current();
    const int strongest = std::max(a.Health().Max(), b.Health().Max());
    return float(together) > DangerFactor * float(strongest) || a.HasWarning() || b.HasWarning();
}

} // namespace

SalmonMergeController::SalmonMergeController(BattleField& battleField, BlockCombine& combine)
    : _battleField(battleField), _combine(combine)
{
}

void SalmonMergeController::Update()
{
    _secondsToCheck -= Time::Delta();
    if (_secondsToCheck <= 0.0f) {
        // Set afresh, not added to, so one long frame brings a single check.
        _secondsToCheck = CheckInterval;
        mergeFirstPair();
    }
}

void SalmonMergeController::mergeFirstPair()
{
    std::vector<Block*> salmon = _battleField.GetAllBlocks();
    std::erase_if(salmon, [](const Block* block) { return !isMergeable(*block); });
    for (std::size_t i = 0; i < salmon.size(); ++i) {
        for (std::size_t j = i + 1; j < salmon.size(); ++j) {
            Block& a = *salmon[i];
            Block& b = *salmon[j];
            if (a.Collider().Gap(b.Collider()) <= MergeGap) {
                _combine.CombineWithAnimation(a, b, isDangerous(a, b));
                // The list was filtered before this merge began and may no longer hold true, so
                // another touching pair waits for the next check.
                return;
            }
        }
    }
}

} // namespace battle
