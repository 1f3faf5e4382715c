#pragma once

#include "engine/scene/Component.h"

namespace battle {

class Damage;
class EffectSpawner;
class Health;

/// Strikes a spark where a shuriken meets its battle object: a bright one for a hit, a cold one off a shield.
class HitSparks final : public engine::Component {
public:
    HitSparks(Health& health, EffectSpawner& effectSpawner);

private:
    void onContact(Damage& source, bool blocked);

    EffectSpawner& _effectSpawner;
};

} // namespace battle
