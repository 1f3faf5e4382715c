#pragma once

#include "battle/field/BattleField.h"
#include "data/tables/BlockType.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

namespace battle {

class AimSupport;
class Ball;
class BlockCombine;
class BlockPool;
class BlockSpawnerHolder;
class Coin;
class EffectSpawner;
class InkScreenOverlay;

/// The battle half of a run scene, wired by hand: the ground with its walls and edges, the registry, the pools of
/// blocks and effects, and the aim guide. It all lies below the arena's object and ends with the scene.
///
///     auto& arena = root.AddChild("Arena").Add<Arena>();
class Arena final : public engine::Component {
public:
    /// The two stock their pools differently, and salmon merge only in a run.
    enum class Mode { Run, Tutorial };

    explicit Arena(Mode mode = Mode::Run);
    ~Arena() override;

    BattleField& Field() { return _field; }
    EffectSpawner& Effects() const { return _effects; }
    /// Where the effects that bounces set off go, such as the skills' rings and zones: drawn fainter as the field
    /// fills with shurikens.
    engine::Object& BounceEffects() const { return _bounceEffects; }
    AimSupport& Aim() const { return _aim; }
    Coin& Coins() const { return _coins; }
    BlockSpawnerHolder& Ring() const { return _ring; }
    BlockCombine& Combine() const { return _combine; }
    InkScreenOverlay& Ink() const { return _ink; }

    /// Every kind has a pool. A block from it is then placed, initialised and added to the field.
    BlockPool& PoolOf(data::BlockType type) const;
    /// A shuriken of the table, placed and wired to the effects; it is still to be armed and shot.
    Ball& CreateBall(std::string_view shurikenId, engine::Vec2 position);
    /// The shurikens out of their pool and active, without a walk of the field.
    int ShurikensInFlight() const;

    /// Replaces the ground, which starts as the one the player has chosen: "field/ground_snow".
    void SetGround(std::string_view picture);

private:
    void OnCreate() override;

    Mode _mode = Mode::Run;
    engine::Sprite& _ground;
    engine::Object& _shurikenRoot;
    EffectSpawner& _effects;
    engine::Object& _bounceEffects;
    BattleField _field;
    AimSupport& _aim;
    Coin& _coins;
    BlockSpawnerHolder& _ring;
    BlockCombine& _combine;
    InkScreenOverlay& _ink;
    /// By kind. They are filled last, so a block's builder can reach every member above.
    std::vector<std::unique_ptr<BlockPool>> _blockPools;
};

} // namespace battle
