#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Object.h"

namespace battle {
class Block;
class EffectSpawner;
} // namespace battle

namespace engine {
class Collider;
}

namespace player {

/// The ring about the character. An enemy that steps into it is charged: it carries an orb, and its death feeds the
/// energy bar.
class EnergyCircle final : public engine::Component {
public:
    EnergyCircle(battle::EffectSpawner& effectSpawner, engine::Collider& collider, engine::Object& ropeCircleImage,
                 engine::Object& powerUpBar);

    engine::Event<battle::Block&> OnBlockCollide;

    /// With the balance table's values. The bar is shown only once the katana is unlocked.
    void Init();
    /// With an outfit's radius, energy for each enemy and size of the orbs.
    void Init(float radius, float energy, float scale);
    float GetRadiusSize() const { return _radius; }

    /// A label, placed for the usual ring about its parent's origin, that keeps to the ring when that changes size.
    void SetLevelPanel(engine::Object& levelPanel);

private:
    void onEntered(engine::Collider& other);
    void attachOrb(battle::Block& block);

    battle::EffectSpawner& _effectSpawner;
    engine::Collider& _collider;
    engine::Object& _ropeCircleImage;
    engine::Object& _powerUpBar;
    engine::Ref<engine::Object> _levelPanel;
    float _radius = 0.0f;
    float _energy = 1.0f;
    float _energyScale = 1.0f;
    engine::Vec2 _originLevelPanelPos{};
};

/// The ring with its pictures, about the parent's origin.
EnergyCircle& BuildEnergyCircle(engine::Object& parent, battle::EffectSpawner& effectSpawner, engine::Object& bar);

} // namespace player
