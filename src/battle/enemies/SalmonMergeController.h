#pragma once

#include "engine/scene/Component.h"

namespace battle {

class BattleField;
class BlockCombine;

/// Watches the salmon on the field and merges two that touch, one pair at a time.
class SalmonMergeController final : public engine::Component {
public:
    static constexpr float CheckInterval = 0.2f;
    /// The widest gap that counts as touching.
    static constexpr float MergeGap = 0.0f;

    SalmonMergeController(BattleField& battleField, BlockCombine& combine);

private:
    void Update() override;
    void mergeFirstPair();

    BattleField& _battleField;
    BlockCombine& _combine;
    float _secondsToCheck = CheckInterval;
};

} // namespace battle
