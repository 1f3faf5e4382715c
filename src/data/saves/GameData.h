#pragma once

#include "data/saves/SerializableVector2.h"
#include "data/saves/SerializableVector3.h"
#include "data/tables/BlockType.h"
#include "data/tables/GameModeABTesting.h"
#include "data/tables/PowerUpType.h"

#include <optional>
#include <string>
#include <vector>

namespace data {

/// The snapshot of an interrupted classic run. The fields' names, spelling and order are those of the save file.
struct GameData {
    struct PowerUp {
        void Members(engine::JsonMembers& json);

        PowerUpType Type = PowerUpType::NORMAL;
        SerializableVector3 Position{};
        int Health = 0;
    };

    struct PowerUpSpawner {
        void Members(engine::JsonMembers& json);

        float CoolDownInSeconds = 0.0f;
        int CurrentCounter = 0;
        std::vector<PowerUp> ActivePowerUpItems{};
    };

    struct UpgradeGun {
        void Members(engine::JsonMembers& json);

        SerializableVector3 Position{};
        int Health = 0;
        float Amount = 0.0f;
    };

    struct UpgradeGunSpawner {
        void Members(engine::JsonMembers& json);

        float CoolDownInSeconds = 0.0f;
        int N = 0;
        std::vector<UpgradeGun> ActiveUpgradeGun{};
    };

    struct Gun {
        void Members(engine::JsonMembers& json);

        float FireRate = 0.0f;
        int Level = 0;
        float FireRateBeforeActiveMask = 0.0f;
    };

    struct Ball {
        void Members(engine::JsonMembers& json);

        SerializableVector3 Position{};
        /// The direction of flight.
        SerializableVector2 Director{};
    };

    struct BlockAbsorb {
        void Members(engine::JsonMembers& json);

        int TrappedShuriken = 0;
        float Damage = 0.0f;
        float Speed = 0.0f;
    };

    struct BlockInvisible {
        void Members(engine::JsonMembers& json);

        SerializableVector3 StartPosition{};
        float InvisibleInSeconds = 0.0f;
        float PercentInvisible = 0.0f;
        bool HasInvisible = false;
    };

    struct BlockSplit {
        void Members(engine::JsonMembers& json);

        SerializableVector3 StartPosition{};
        bool HasSplit = false;
        bool IsTriggerSplit = false;
    };

    struct BlockTeleport {
        void Members(engine::JsonMembers& json);

        SerializableVector3 StartPosition{};
        bool HasTeleport = false;
        bool IsTriggerTeleport = false;
    };

    struct Block {
        void Members(engine::JsonMembers& json);

        BlockType Type = BlockType{};
        int Health = 0;
        int Score = 0;
        int WaveId = 0;
        /// Where it walks to.
        SerializableVector3 Target{};
        SerializableVector3 Position{};
        bool HasCoin = false;
        /// Each only for a block of that kind.
        std::optional<BlockAbsorb> AbsorbData{};
        std::optional<BlockInvisible> InvisibleData{};
        std::optional<BlockSplit> SplitData{};
        std::optional<BlockTeleport> TeleportData{};
    };

    /// How far a one-game quest has come in this run.
    struct ProgressQuest {
        void Members(engine::JsonMembers& json);

        std::string ID{};
        int score = 0;
    };

    void Members(engine::JsonMembers& json);

    GameModeABTesting GameMode = GameModeABTesting::Default;
    /// The turn count of the ring of spawn points.
    int LevelSpawnBlock = 0;
    /// The run may still offer one more chance.
    bool CanDoOMC = false;
    /// There is a run to resume.
    bool HasSaved = false;
    bool IsBreakBestScore = false;
    int Score = 0;
    float Energy = 0.0f;
    /// The number of the run controller's state.
    int GameState = 0;
    int TotalCoinCollectedInGame = 0;
    PowerUpSpawner PowerUpSpanwer;
    UpgradeGunSpawner UpgradeGunSpanwer;
    std::vector<Ball> Balls;
    Gun GunData;
    bool IsFromTutorial = false;
    std::vector<Block> Blocks;
    /// None when the run has made no such progress.
    std::optional<std::vector<ProgressQuest>> ProgressOneGameQuest = std::vector<ProgressQuest>();
    int IndexCurrentReward = 0;
    /// The fire-rate boost, and the seconds left of it.
    bool IsActiveFireRateMask = false;
    double CurrentCountDownActiveMask = 0.0;
};

} // namespace data
