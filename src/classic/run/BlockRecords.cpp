/*
 * Copies each block of the field into a plain record for the snapshot, in the order in which the
 * field lists them. Values that every block has are copied directly, and the state of special
 * behaviours goes through save, which fills a record's optional part only if the block carries
 * that behaviour.
 */
#include "classic/run/BlockRecords.h"

#include "battle/blocks/Block.h"
#include "battle/enemies/BlockAbsorb.h"
#include "battle/enemies/BlockInvisible.h"
#include "battle/enemies/BlockSplit.h"
#include "battle/enemies/BlockTeleport.h"
#include "battle/field/BattleField.h"
#include "battle/health/Health.h"
#include "engine/scene/Object.h"

namespace classic {

namespace {

template <class Behaviour, class Record>
void save(const battle::Block& block, std::optional<Record>& record)
{
    // A block without the behaviour leaves the record empty, so the optional itself tells which
    // behaviours the block had.
    if (const auto* behaviour = block.GetObject().Find<Behaviour>()) {
        record = behaviour->SaveData();
    }
}

} // namespace

std::vector<data::GameData::Block> RecordsOf(const battle::BattleField& field)
{
    std::vector<data::GameData::Block> records;
    for (const battle::Block* block : field.GetAllBlocks()) {
        // The reference is valid only until the next emplace_back, which may move the records, so
        // each one is filled completely within its turn of the loop.
        data::GameData::Block& record = records.emplace_back();
        record.Type = block->BlockType();
        record.Health = block->Health().Current();
        record.Score = block->Score();
        record.WaveId = block->WaveId();
        record.Target = block->Target();
        record.Position = block->Position();
        record.HasCoin = block->Coin.has_value();
        save<battle::BlockInvisible>(*block, record.InvisibleData);
        save<battle::BlockTeleport>(*block, record.TeleportData);
        save<battle::BlockSplit>(*block, record.SplitData);
        save<battle::BlockAbsorb>(*block, record.AbsorbData);
    }
    return records;
}

} // namespace classic
