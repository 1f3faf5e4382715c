#pragma once

#include "battle/blocks/BlockMove.h"
#include "battle/field/Destroyer.h"
#include "battle/health/Health.h"
#include "engine/animation/Rig.h"
#include "support/BattleTest.h"

/// An arena whose balance table a test may change before it spawns anything.
class EnemyTest : public BattleTest {
protected:
    static data::BlockConfig& Config() { return const_cast<data::BlockConfig&>(Tables().BlockConfig()); }

    /// Puts the kind's record back to the built-in numbers, at speed 1.
    static data::BlockData& Tune(Kind kind)
    {
        auto& record = const_cast<data::BlockData&>(*battle::Block::ConfigDataFor(kind));
        // The name is how the kind finds its row again.
        std::string name = std::move(record.Name);
        record = {};
        record.Name = std::move(name);
        record.BlockSpeed = 1.0f;
        return record;
    }

    std::vector<battle::Block*> All(Kind kind) const
    {
        std::vector<battle::Block*> blocks = Field.GetAllBlocks();
        std::erase_if(blocks, [&](const battle::Block* block) { return block->BlockType() != kind; });
        return blocks;
    }

    int FlyingBalls() const { return int(Arena.GetObject().FindAllInChildren<battle::Ball>().size()); }
};

MATCHER_P2(IsAround, point, tolerance, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    return engine::Distance(arg, point) <= tolerance;
}
