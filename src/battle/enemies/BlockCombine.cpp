/*
 * Merges two blocks in two stages. CombineWithAnimation marks both as waiting and draws them to
 * their midpoint; when the second block's tween completes, finish checks who is still there and
 * either combines them or lets a lone survivor go on. The waiting flag on each Destroyer links the
 * stages, and the Ref handles allow a block to vanish in between. Game over kills the tweens, so
 * finish is not reached for them.
 */
#include "battle/enemies/BlockCombine.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockAnimation.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/blocks/BlockPool.h"
#include "battle/coins/Coin.h"
#include "battle/effects/DangerAlert.h"
#include "battle/field/BattleField.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "data/tables/DataService.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"

namespace battle {

using namespace engine;

namespace {

using Type = data::BlockType;

constexpr Vec2 MergePunch{0.2f, 0.2f};
constexpr Vec2 AlertOffset{0.4f, -0.2f};
constexpr float AlertScale = 0.5f;

int rankOf(Type type)
{
    return KindOf(type).MergeRank;
}

bool isPlain(Type type)
{
    return rankOf(type) == PlainRank;
}

bool isRanked(Type type)
{
    return rankOf(type) > PlainRank;
}

/// Ends a block's wait. Null if it has been cleared away, or has reached the character, in the meantime.
Block* takeWaiting(const Ref<Block>& block)
{
    if (!block.Live() || !block->Destroyer().IsWaitToCombine()) {
        return nullptr;
    }
    // Cleared even when the block turns out to be dead, so the wait is over whatever is returned.
    block->Destroyer().SetIsWaitToCombine(false);
    return block->Health().IsOver() ? nullptr : block.Get();
}

} // namespace

void BlockCombine::Init(Vec2 target)
{
    _target = target;
    _isGameOver = false;
}

void BlockCombine::CombineWithAnimation(Block& a, Block& b, bool dangerAlert)
{
    if (_isGameOver || a.Destroyer().IsDestroy() || b.Destroyer().IsDestroy()) {
        return;
    }
    const Vec2 start = b.GetObject().Position();
    const Merge merge{a, b, (a.GetObject().Position() + start) * 0.5f, dangerAlert};
    for (Block* block : {&a, &b}) {
        // ReadyToDestroy makes later calls for the same block return at the check above, so a
        // block takes part in one merge at a time.
        block->RemoveGumEffect();
        block->Destroyer().ReadyToDestroy();
        block->Destroyer().SetIsWaitToCombine(true);
        tween::PunchScale(block->GetObject(), -MergePunch, MergeSeconds);
    }
    tween::Move(a.GetObject(), merge.point, MergeSeconds);

    // This tween is ours and not the block's, because the merge must be wound up even if the block is cleared away.
    const auto moveSecond = [second = merge.b](Vec2 position) {
        if (second.Live()) {
            second->GetObject().SetPosition(position);
        }
    };
    // Finished tweens are swept out only here, when the next merge starts, which keeps the list
    // short.
    std::erase_if(_tweens, [](const Tween& tween) { return !tween.IsActive(); });
    _tweens.push_back(
        tween::Value(*this, start, merge.point, MergeSeconds, moveSecond).OnComplete([this, merge] { finish(merge); }));
}

void BlockCombine::OnPause()
{
    std::ranges::for_each(_tweens, &Tween::Pause);
}

void BlockCombine::OnResume()
{
    std::ranges::for_each(_tweens, &Tween::Resume);
}

void BlockCombine::OnGameOver()
{
    _isGameOver = true;
    // Reaches the tweens of the second blocks, which were created with this component as their
    // owner.
    tween::Kill(*this);
    _tweens.clear();
}

Type BlockCombine::FindBlockTypeWhenCombine(Type a, Type b)
{
    // Two plain types give the product, and a plain with a ranked one gives the ranked one. Of
    // ranks 2 and 3 the 3 wins, and equal ranks give b.
    if (isPlain(a) && isPlain(b)) {
        return MergeProduct();
    }
    if (isRanked(a) && isRanked(b)) {
        return rankOf(a) > rankOf(b) ? a : b;
    }
    return isPlain(a) && isRanked(b) ? b : a;
}

void BlockCombine::finish(const Merge& merge)
{
    // Both are taken before either is tested, as a short circuit would leave the other block's
    // waiting flag set.
    Block* a = takeWaiting(merge.a);
    Block* b = takeWaiting(merge.b);
    if (a && b) {
        combine(*a, *b, merge);
    } else if (Block* survivor = a ? a : b) {
        survivor->Destroyer().Reprieve();
    }
}

void BlockCombine::combine(Block& a, Block& b, const Merge& merge)
{
    const Type type = FindBlockTypeWhenCombine(a.BlockType(), b.BlockType());
    // Blocks with 4 and 7 hit points left give one with 11; what they have already lost is not
    // restored.
    const int hitPoints = a.Health().Current() + b.Health().Current();
    Block& merged = _arena.PoolOf(type).Spawn();
    Object& object = merged.GetObject();
    object.SetParent(&GetObject());
    object.SetPosition(merge.point);
    const bool isProduct = KindOf(type).MergeProduct;
    if (isProduct) {
        merged.InitCombineSalmon(_target, hitPoints, G::DataService().BlockConfig().SalmonScore);
    } else {
        merged.Init(_target, hitPoints, a.Score() + b.Score());
    }

    // The block whose type lives on hands over its state; a merge product always takes it from a.
    Block& source = isProduct || type == a.BlockType() ? a : b;
    merged.UpdateStatus(source);
    OnBlockMergedWithPrev.Raise(source, merged);
    merged.BlockAnimation().Appear();
    if (a.Coin || b.Coin) {
        _arena.Coins().AddCoinEffectToBlock(merged);
    }
    _arena.Field().Add(merged);
    if (merge.dangerAlert) {
        DangerAlert::Create(merged, AlertOffset, AlertScale);
        merged.SetHasWarning(true);
    }
    // The old blocks go last, because their score, coin and status are read above.
    a.Destroyer().DoDestroy();
    b.Destroyer().DoDestroy();
}

} // namespace battle
