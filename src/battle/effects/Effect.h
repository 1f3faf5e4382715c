#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/pools/IPoolListener.h"

namespace battle {

class EffectPool;
class IBattleObject;

/// A short-lived sight on the field. It comes from the `EffectSpawner`, may follow a battle object, and goes back to
/// its pool when it ends. A plain one lasts until its target does, or until it is told to end.
class Effect : public engine::Component, public foundation::IPoolListener {
public:
    enum class Type {
        NONE,
        FREEZE_EXPLOSION,
        FREEZE_HIT,
        FIRE_ACTIVE,
        LEVEL_UP_ACTIVE,
        FIRE_HIT,
        BOME_EXPLOSION,
        BLOCK_DESTROY_SALMON,
        BLOCK_DESTROY_RICEBALL,
        BLOCK_DESTROY_SAKURA,
        ENERGY,
        COLLECT_COIN,
        BACKTHROW_EXPLOSION,
        BACKTHROW_RECEIVED_EFFECT,
        GUMMY_BEAR_ACTIVE,
        BLOCK_DESTROY_EGG,
        BLOCK_DESTROY_MOCHI,
        BLOCK_DESTROY_KAKIGORI,
        BLOCK_COIN,
        DANGER_ALERT,
        THUNDER_TOP,
        THUNDER_BOT,
        THUNDER_HIT,
        WIND1_TOP,
        WIND1_BOT,
        WIND2_TOP,
        WIND2_BOT,
        SPLASH_SWORD,
        STATUE_TOP,
        STATUE_BOT,
        STATUE_HIT,
        BLOCK_DESTROY_SHURIKEN,
        BLOCK_DESTROY_ROE,
        BLOCK_DESTROY_UNI,
        BLOCK_DESTROY_GUMMYBEAR,
        BLOCK_DESTROY_TAKO,
        HIT_SPARK,
        SHIELD_SPARK,
    };

    /// The markers of a special attack are removed together when it ends.
    enum class Kind { NORMAL, SPECIAL_ATTACK };

    /// One from a pool takes the pool's type.
    explicit Effect(Type type = Type::NONE) : _effectType(type) {}

    /// Once a life, as it ends.
    engine::Event<Effect&> OnDestroy;

    Type EffectType() const { return _effectType; }
    Kind EffectKind() const { return _effectKind; }
    void SetEffectKind(Kind kind) { _effectKind = kind; }
    bool IsDestroyed() const { return _isDestroyed; }
    /// Becomes a child of the object, at its origin, and takes it as the target.
    void AttachTo(IBattleObject& obj);

    void OnSpawn() override;
    void OnRecycle() override;
    /// Runs at every spawn.
    virtual void Init() {}
    /// It will end when the object does.
    virtual void SetTarget(IBattleObject& obj);
    /// Asks it to end, which an effect may do after a last animation.
    virtual void DoDestroy() { DestroyEffect(); }
    /// Ends it now. An override ends by calling this one.
    virtual void DestroyEffect();

protected:
    virtual void onDestroyTarget(IBattleObject& obj);

    engine::Ref<IBattleObject> _target;

private:
    friend class EffectPool;
    friend class EffectSpawner;

    static constexpr std::size_t Untracked = static_cast<std::size_t>(-1);

    void dropTarget();

    Type _effectType = Type::NONE;
    Kind _effectKind = Kind::NORMAL;
    bool _isDestroyed = false;
    EffectPool* _pool = nullptr;
    engine::Vec2 _templateScale{1.0f, 1.0f};
    /// Where its spawner lists it while it runs.
    std::size_t _spawnerSlot = Untracked;
};

} // namespace battle
