#pragma once

#include "battle/enemies/BlockPathAction.h"
#include "data/saves/GameData.h"

#include <array>

namespace battle {

/// The tamago breaks in two on its way in. Each half has half its hit points and its whole score.
class BlockSplit final : public BlockPathAction {
public:
    /// `anchors` are where the halves appear, in the block's own space.
    BlockSplit(Block& block, std::array<engine::Vec2, 2> anchors);

    void Init(engine::Vec2 target, float share);

    bool IsTriggerSplit() const { return _armed; }
    void SetIsTriggerSplit(bool armed) { Arm(armed); }
    bool HasSplit() const { return _done; }

    data::GameData::BlockSplit SaveData() const;
    void LoadData(const data::GameData::BlockSplit& record);
    void CopyStatus(const BlockSplit& other) { _done = other._done; }

    void OnBlockInit(engine::Vec2 target) override;
    void OnReplace(Block& source) override;

private:
    void act() override;
    bool flinches() const override;
    bool canSplit() const;
    engine::Task<> split();
    void makeHalves();

    std::array<engine::Vec2, 2> _anchors;
};

} // namespace battle
