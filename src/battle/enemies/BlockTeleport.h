#pragma once

#include "battle/enemies/BlockPathAction.h"
#include "data/saves/GameData.h"
#include "engine/core/Event.h"

namespace battle {

/// The negikiri fades out on its way in and comes back on the far side of its target.
class BlockTeleport final : public BlockPathAction {
public:
    explicit BlockTeleport(Block& block);

    engine::Event<BlockTeleport&> OnTeleportStart;
    engine::Event<BlockTeleport&> OnTeleportEnd;

    void Init(engine::Vec2 target, float share) { begin(target, share); }

    bool IsTriggerTeleport() const { return _armed; }
    void SetIsTriggerTeleport(bool armed) { Arm(armed); }
    bool HasTeleport() const { return _done; }

    data::GameData::BlockTeleport SaveData() const;
    void LoadData(const data::GameData::BlockTeleport& record);
    void CopyStatus(const BlockTeleport& other) { _done = other._done; }

    void OnBlockInit(engine::Vec2 target) override;
    void OnReplace(Block& source) override;

private:
    void act() override { StartRoutine(teleport()); }
    engine::Task<> teleport();
};

} // namespace battle
