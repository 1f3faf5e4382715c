/*
 * Charges enemies that enter the ring, and keeps the ring's collider, picture and label in step
 * when its size changes. `onEntered` stores the energy on the enemy and hangs an orb on it; the
 * energy bar reads that value when the enemy dies. Nothing is charged while the katana is locked.
 */
#include "player/EnergyCircle.h"

#include "battle/blocks/Block.h"
#include "battle/effects/EffectSpawner.h"
#include "battle/enemies/BlockInvisible.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "player/EnergyEffect.h"

namespace player {

using namespace engine;

EnergyCircle::EnergyCircle(battle::EffectSpawner& effectSpawner, Collider& collider, Object& ropeCircleImage,
                           Object& powerUpBar)
    : _effectSpawner(effectSpawner),
      _collider(collider),
      _ropeCircleImage(ropeCircleImage),
      _powerUpBar(powerUpBar),
      _radius(collider.Radius())
{
    collider.OnTriggerEnter.Subscribe(this, &EnergyCircle::onEntered);
    _powerUpBar.SetActive(G::ProfileService().IsUnlockKatana());
}

void EnergyCircle::Init()
{
    const data::BlockConfig& config = G::DataService().BlockConfig();
    Init(config.DefaultRopeCircleSize, config.EnergyValue, 1.0f);
    // Asked again here, since the katana may have been unlocked after the constructor looked.
    _powerUpBar.SetActive(G::ProfileService().IsUnlockKatana());
}

void EnergyCircle::Init(float radius, float energy, float scale)
{
    _radius = radius;
    _energy = energy;
    _energyScale = scale;
    _collider.SetRadius(radius);
    // The picture is built at the default size and scaled by this ratio: a radius of 3 against a
    // default of 2 gives 1.5. The label is moved by the same ratio but not scaled.
    const float ratio = radius / G::DataService().BlockConfig().DefaultRopeCircleSize;
    _ropeCircleImage.SetLocalScale(ratio);
    if (_levelPanel) {
        _levelPanel->SetLocalPosition(_originLevelPanelPos * ratio);
    }
}

void EnergyCircle::SetLevelPanel(Object& levelPanel)
{
    _levelPanel = levelPanel;
    // Kept as the place for ratio 1. `Init` scales this and not the current position, so repeated
    // changes of radius do not add up.
    _originLevelPanelPos = levelPanel.LocalPosition();
}

void EnergyCircle::onEntered(Collider& other)
{
    auto* block = other.GetObject().Find<battle::Block>();
    // One that died in the step in which it entered is in its pool by now.
    if (!block || block->GetObject().IsRecycled() || !G::ProfileService().IsUnlockKatana()) {
        return;
    }
    // Handlers run before the charge is set, so they see the enemy as it was on entering.
    OnBlockCollide.Raise(*block);
    block->Energy = battle::BlockEnergy{_energy};
    if (auto* invisible = block->GetObject().Find<battle::BlockInvisible>()) {
        invisible->StopInvisibleNow();
    }
    attachOrb(*block);
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::EnergyUp);
}

void EnergyCircle::attachOrb(battle::Block& block)
{
    // The orb is only for show, so a failed spawn is logged and the enemy stays charged.
    try {
        auto& orb = _effectSpawner.Spawn<EnergyEffect>(battle::Effect::Type::ENERGY);
        orb.AttachTo(block);
        orb.GetObject().SetRotation(0.0f);
        // Given at each spawn, because the orb's own `Init` keeps the scale of its last use.
        orb.UpdateOriginScale(Vec2(_energyScale));
    } catch (const std::exception& error) {
        Log::Error("exception: {}", error.what());
    }
}

} // namespace player
