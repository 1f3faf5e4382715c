#pragma once

#include "battle/enemies/BlockBehaviour.h"
#include "data/saves/GameData.h"

namespace engine {
class Object;
}

namespace battle {

/// The gummy bear swallows some of the shurikens that hit it, and lets them all fly when it dies.
class BlockAbsorb final : public BlockBehaviour {
public:
    explicit BlockAbsorb(Block& block);

    void Init();
    /// Replaces the balance table's chance to trap a shuriken.
    void SetRateOverride(float chance);

    int TrappedShuriken() const { return _trapped; }
    /// Those of the first shuriken trapped, which all the others take on.
    float TrappedShurikenSpeed() const { return _speed; }
    int TrappedShurikenDamage() const { return _damage; }

    data::GameData::BlockAbsorb SaveData() const;
    void LoadData(const data::GameData::BlockAbsorb& record);
    void CopyStatus(const BlockAbsorb& other) { _trapped = other._trapped; }

    void OnBlockInit(engine::Vec2 /*target*/) override { Init(); }

private:
    static constexpr float UsualSpeed = 15.0f;

    void onHit(engine::Object& hitter);
    void onHealthChange();
    void release();

    int _trapped = 0;
    float _speed = UsualSpeed;
    int _damage = 1;
    std::optional<float> _rateOverride;
};

} // namespace battle
