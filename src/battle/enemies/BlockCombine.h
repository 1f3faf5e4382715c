#pragma once

#include "data/tables/BlockType.h"
#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace battle {

class Arena;
class Block;

/// Draws two blocks together and replaces them by one that has the hit points of both.
class BlockCombine final : public engine::Component {
public:
    static constexpr float MergeSeconds = 0.25f;

    explicit BlockCombine(Arena& arena) : _arena(arena) {}

    /// The block whose state was taken over, and the new one.
    engine::Event<Block&, Block&> OnBlockMergedWithPrev;
    /// For the developers' sandbox; a merge does not raise it.
    engine::Event<Block&> OnBlockMerged;

    /// Starts a run in which merged blocks walk to `target`.
    void Init(engine::Vec2 target);
    /// With `dangerAlert`, the new block wears a warning sign.
    void CombineWithAnimation(Block& a, Block& b, bool dangerAlert = false);
    void OnPause();
    void OnResume();
    /// Drops the merges under way and refuses new ones until the next `Init`.
    void OnGameOver();

    static data::BlockType FindBlockTypeWhenCombine(data::BlockType a, data::BlockType b);

private:
    struct Merge {
        engine::Ref<Block> a;
        engine::Ref<Block> b;
        engine::Vec2 point{};
        bool dangerAlert = false;
    };

    void finish(const Merge& merge);
    void combine(Block& a, Block& b, const Merge& merge);

    Arena& _arena;
    engine::Vec2 _target{};
    bool _isGameOver = false;
    std::vector<engine::Tween> _tweens;
};

} // namespace battle
