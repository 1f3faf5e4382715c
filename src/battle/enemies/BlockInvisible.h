#pragma once

#include "battle/enemies/BlockPathAction.h"
#include "data/saves/GameData.h"

namespace battle {

/// The mochi melts away on its way in, and cannot be hit until it comes back.
class BlockInvisible final : public BlockPathAction {
public:
    explicit BlockInvisible(Block& block);

    void Init(engine::Vec2 target, float share, float invisibleSeconds);
    /// Brings the mochi back at once; one that has not vanished yet never will.
    void StopInvisibleNow();

    bool IsInvisible() const { return _acting; }
    bool IsTriggerInvisible() const { return _armed; }
    void SetIsTriggerInvisible(bool armed) { Arm(armed); }
    bool HasInvisible() const { return _done; }
    void SetHasInvisible(bool done) { _done = done; }
    /// The seconds of invisibility that are left.
    float InvisibleInSeconds() const { return _secondsLeft; }
    float PercentToInvisible() const { return _share; }

    data::GameData::BlockInvisible SaveData() const;
    void LoadData(const data::GameData::BlockInvisible& record);
    void CopyStatus(const BlockInvisible& other) { LoadData(other.SaveData()); }

    void OnSpawn() override;
    void OnBlockInit(engine::Vec2 target) override;
    void OnReplace(Block& source) override;

private:
    void act() override;
    engine::Task<> stayAway();
    void setVisible(bool visible);

    float _secondsLeft = 0.0f;
};

} // namespace battle
