#pragma once

#include "battle/blocks/IBlockAnimPrefix.h"
#include "battle/enemies/BlockBehaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Object;
}

namespace battle {

/// The shield sushi holds a shield towards the middle of the field, and shurikens from that side do it no harm.
class BlockShield final : public BlockBehaviour, public IBlockAnimPrefix {
public:
    enum class Facing { Up, Down, Left, Right };

    explicit BlockShield(Block& block) : BlockBehaviour(block) {}

    /// Chooses the side for this life, from where the block stands.
    void Init(engine::Vec2 moveTarget);
    void DebugForceFacing(Facing side) { _facing = side; }
    Facing GetFacing() const { return _facing; }

    std::string AnimPrefix() const override;
    bool FlipX() const override { return _facing == Facing::Left; }

    void OnBlockPrepare(engine::Vec2 target) override { Init(target); }
    void OnRecycle() override;

private:
    bool blocks(const engine::Object& hitter) const;

    Facing _facing = Facing::Down;
};

} // namespace battle
