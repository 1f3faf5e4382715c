#pragma once

#include "battle/field/BlockEnergy.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <string_view>

namespace battle {

class Block;
class Destroyer;
class Health;

enum class BattleObjectKind { Block, Bomb, FreezingWind, DoubleThrow, FireBreath, UpgradeGun, RewardBox };

inline constexpr std::array<std::string_view, 7> BattleObjectKindNames{
    "Block", "Bomb", "FreezingWind", "DoubleThrow", "FireBreath", "UpgradeGun", "RewardBox"};

/// Anything on the field that can be hit and destroyed: an enemy or an item. See `AddBattleParts` for making one.
class IBattleObject : public engine::Component {
public:
    virtual BattleObjectKind Kind() const = 0;
    virtual battle::Destroyer& Destroyer() const = 0;

    battle::Health& Health() const;
    engine::Vec2 Position() const;
    /// Null for an item.
    virtual Block* AsBlock() { return nullptr; }

    std::optional<BlockEnergy> Energy;

private:
    /// Tells its health whose it is, so that a hit need not look.
    void OnCreate() final;
};

} // namespace battle
