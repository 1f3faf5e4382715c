#pragma once

#include "player/powerups/PowerUp.h"

namespace player {

class Gun;
class PowerUpStats;

/// Explodes when its hit points are gone, and leaves the field when its own animation has ended.
class Bomb final : public PowerUp {
public:
    Bomb(battle::EffectSpawner& effects, const Gun& gun, const PowerUpStats& stats);

    void Init(int damage, int health);
    /// Sets it off at once, as a critical hit does.
    void ActiveBomb();

private:
    void explode();
    void createExplosion() const;

    const Gun& _gun;
    const PowerUpStats& _powerUpStats;
    int _damage = 0;
    bool _isBomb = true;
    bool _exploded = false;
};

} // namespace player
