#pragma once

#include "player/pickups/FieldItem.h"

namespace battle {
class BlockMove;
}

namespace engine {
class WorldText;
}

namespace player {

class RewardBoxSpawner;

struct PathInfo {
    engine::Vec2 Start{};
    engine::Vec2 End{};
};

/// A winged box that crosses the field, pays when it is shot open, and escapes at the end of its path.
class RewardBox final : public FieldItem {
public:
    RewardBox(battle::EffectSpawner& effects, RewardBoxSpawner& spawner);

    /// A classic run's box, which also pays for hits. It takes the path in either direction.
    void Init(int health, PathInfo path);
    /// A chapter's box, which pays a fixed sum.
    void InitTreasure(int health, int coinReward, engine::Vec2 start, engine::Vec2 end, float speed);

private:
    void setOff(int health, PathInfo path, float speed);
    void onHit();
    engine::Task<> open();
    void payReward();
    void showReward(int amount, bool isStamina);
    void leave();

    RewardBoxSpawner& _spawner;
    battle::BlockMove& _blockMove;
    engine::WorldText& _rewardText;
    engine::Object& _staminaImg;
    /// Only a treasure has one.
    std::optional<int> _coinReward;
};

} // namespace player
