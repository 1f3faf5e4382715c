#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "player/attacks/AttackType.h"
#include "player/attacks/ISpecialAttack.h"

#include <vector>

namespace battle {
class EffectSpawner;
class IBattleObject;
} // namespace battle

namespace player {

class LightingAttackEffect;
class LightingBotEffect;

/// Calls down lightning, for a shake (`LIGHTING1`) or a tap (`LIGHTING2`). A strike is a bolt, an area on the ground
/// that deals the damage, and sparks on whatever was struck; all three go on when the attack has ended.
class LightingAttack final : public engine::Component, public ISpecialAttack {
public:
    struct AnimationName {
        static constexpr const char* Appear = "paralyze_appear";
        static constexpr const char* Disappear = "paralyze_disappear";
        static constexpr const char* Idle = "paralyze_idle";
        static constexpr const char* ThunderBot = "thunder_bot";
        static constexpr const char* ThunderBot2 = "thunder_bot2";
        static constexpr const char* ThunderTop = "thunder_top";
        static constexpr const char* ThunderTop2 = "thunder_top2";
        static constexpr const char* StatueTop = "jizo2_top";
        static constexpr const char* StatueBot = "jizo2_bot";
    };

    explicit LightingAttack(battle::EffectSpawner& effectSpawner) : _effectSpawner(effectSpawner) {}

    /// The equipped katana drops stone statues in place of bolts.
    static bool IsStatueLook();

    /// The area of a tap's strike has touched the object.
    engine::Event<battle::IBattleObject&> OnAreaEnter;

    void Init(AttackType attackType, int damage);
    /// Strikes each target. Without any, a tap strikes `position`, and a shake strikes anywhere and does no harm.
    void CreateAttack(const std::vector<battle::IBattleObject*>& targets, engine::Vec2 position);
    void DestroyAttack() override;

private:
    bool isTap() const { return _attackType == AttackType::LIGHTING2; }
    void strikeFreely(engine::Vec2 position);
    void strike(battle::IBattleObject& target);
    LightingAttackEffect& spawnBolt();
    LightingBotEffect& spawnGround();
    void paralyseAfter(LightingAttackEffect& bolt);
    void paralyseWithin(LightingBotEffect& ground);

    battle::EffectSpawner& _effectSpawner;
    AttackType _attackType = AttackType::LIGHTING1;
    int _damage = 0;
};

} // namespace player
