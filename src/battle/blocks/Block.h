#pragma once

#include "battle/blocks/ActivePriority.h"
#include "battle/blocks/BlockCoin.h"
#include "battle/field/BattleParts.h"
#include "battle/field/IBattleObject.h"
#include "data/tables/BlockType.h"
#include "foundation/pools/IPoolListener.h"

#include <functional>
#include <string>
#include <vector>

namespace data {
struct BlockData;
}

namespace engine {
class Rig;
}

namespace battle {

class Arena;
class BlockAnimation;
class BlockMove;
class BlockPool;
class BlockRenderer;
class IBlockBehaviour;
struct SpecialAttackData;

/// An enemy. It starts its components in a fixed order, works out its hit points and score, and resets itself for its
/// pool. What a kind does beyond walking is up to its `IBlockBehaviour`s.
///
/// A block goes back to its pool inside the hit that kills it. Its position stays, but its markers do not.
class Block final : public IBattleObject, public foundation::IPoolListener {
public:
    using Type = data::BlockType;

    struct Parts : BattleParts {
        engine::Rig& Rig;
        battle::BlockMove& BlockMove;
        battle::BlockAnimation& BlockAnimation;
        battle::BlockRenderer& BlockRenderer;
    };

    Block(Type type, const Parts& parts, battle::Arena& arena, BlockPool& pool);

    /// The position of the kind's id in `C::GameConfig::BlockOrder`; 0 for the salmon.
    static int ConfigIndex(Type type);
    /// The kind's row of the balance table, or null.
    static const data::BlockData* ConfigDataFor(Type type);
    /// By the id in the enemy table, whatever its case and the blanks around it.
    static std::optional<Type> TryTypeFromId(std::string_view id);
    static std::string IdFromType(Type type);
    static std::string DisplayNameFromType(Type type);

    // Place the block first. It has at least 1 hit point, and cannot be hurt until it is in the damage area.

    /// With the hit points of that wave, and the score raised by the kind's strength level.
    void Init(int level, engine::Vec2 moveTarget, int score);
    void Init(engine::Vec2 moveTarget, int health, int score);
    /// With the score raised by the strength level.
    void InitCombineSalmon(engine::Vec2 moveTarget, int health, int score);
    /// Replaces the hit points by the kind's multiple of `baseHp`, and lets it be hurt at once.
    void ApplyWaveHealth(int baseHp);
    /// Takes over the movement, wave and behaviour state of the block that it replaces.
    void UpdateStatus(Block& source);

    BattleObjectKind Kind() const override { return BattleObjectKind::Block; }
    Block* AsBlock() override { return this; }
    battle::Destroyer& Destroyer() const override { return _parts.Destroyer; }
    battle::HealthDisplay& HealthDisplay() const { return _parts.HealthDisplay; }
    battle::BlockMove& BlockMove() const { return _parts.BlockMove; }
    battle::BlockAnimation& BlockAnimation() const { return _parts.BlockAnimation; }
    battle::BlockRenderer& BlockRenderer() const { return _parts.BlockRenderer; }
    battle::BlockCollider& BlockCollider() const { return _parts.BlockCollider; }
    engine::Collider& Collider() const { return _parts.Collider; }
    engine::Rig& Rig() const { return _parts.Rig; }
    battle::Arena& Arena() const { return _arena; }
    BlockPool& Pool() const { return _pool; }

    Type BlockType() const { return _type; }
    const data::BlockData* ConfigData() const { return ConfigDataFor(_type); }
    float HpMultiply() const;
    int Score() const { return _score; }
    engine::Vec2 Target() const { return _target; }
    int WaveId() const { return _waveId; }
    void SetWaveId(int waveId) { _waveId = waveId; }

    /// The last request made through `SetActive`, whether or not the movement's gate let it through.
    bool Active() const { return _isActive; }
    void SetActive(bool active, ActivePriority priority);
    /// False while a whirlwind holds it, and it cannot hurt the character.
    bool Enable() const { return _enable; }
    void SetSpecialAttackEffect(const SpecialAttackData& data);
    bool IsCcFrozen() const;
    bool IsStunImmune() const;
    bool IsPushImmune() const;
    void SetDisplacementImmune(bool immune) { _forcePushImmune = immune; }
    /// Each behaviour hands itself over as it is added to the block's object, and stays for the block's life.
    void AddBehaviour(IBlockBehaviour& behaviour) { _behaviours.push_back(&behaviour); }

    bool CanMerged() const { return _canMerged; }
    void SetCanMerged(bool canMerge) { _canMerged = canMerge; }
    bool IsMergeOnCooldown() const;
    /// Keeps a salmon that was knocked into another from merging at once.
    void SuppressMergeForKnockback();

    bool HasWarning() const { return _hasWarning; }
    void SetHasWarning(bool hasWarning) { _hasWarning = hasWarning; }
    bool IsGummed() const { return _isGummed; }
    void SetIsGummed(bool gummed) { _isGummed = gummed; }
    void RemoveGumEffect() { _isGummed = false; }

    /// Tells its behaviours that it has touched an edge of the field.
    void EnterField();
    /// Punches that overlap do not add up.
    void PunchScale(engine::Vec2 punch, float duration, int vibrato, float elasticity);
    void CreateDestroyEffect();
    /// It has reached the character: it takes no more damage and leaps on the target. The callback destroys it.
    void KillWithAnimation(const engine::Object& target, std::function<void()> callback);

    void OnSpawn() override;
    void OnRecycle() override;

    std::optional<BlockCoin> Coin;

private:
    void init(engine::Vec2 moveTarget, int health, int score);
    static int calcHealth(int level);
    int levelledScore(int score) const;
    float calcSpeed() const;

    Type _type = data::PlainBlockType;
    Parts _parts;
    battle::Arena& _arena;
    BlockPool& _pool;
    /// In the order they were added.
    std::vector<IBlockBehaviour*> _behaviours;

    engine::Vec2 _target{};
    int _waveId = 0;
    int _score = 1;
    bool _isActive = true;
    bool _enable = true;
    bool _canMerged = true;
    float _mergeCooldownUntil = 0.0f;
    bool _forcePushImmune = false;
    bool _hasWarning = false;
    bool _isGummed = false;
    engine::Vec2 _punchRestScale{1.0f, 1.0f};
    engine::Owner _scaleTweenId;
};

} // namespace battle
