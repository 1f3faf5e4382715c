#pragma once

namespace battle {
class Arena;
}

namespace engine {
class Object;
}

namespace player {

class EnergyBar;
class EnergyCircle;
class Gun;
class InputController;
class Joystick;
class PositionSpawnPowerupManager;
class PowerUpItemsSpawner;
class PowerUpStats;
class RewardBoxSpawner;
class SpecialAttackController;
class SpecialAttackFactory;
class SpecialAttackOverlay;
class UpgradeGunSpawner;

/// The player's half of a run scene, built on an arena and wired by hand. Everything lives as long as the root it was
/// built under, and waits for the run's controller to call its `Init`.
class Stage {
public:
    Stage(engine::Object& root, battle::Arena& arena);

    // Built in this order.
    player::InputController& InputController;
    player::Gun& Gun;
    player::Joystick& Joystick;
    player::EnergyBar& EnergyBar;
    player::EnergyCircle& EnergyCircle;
    player::SpecialAttackFactory& SpecialAttackFactory;
    player::SpecialAttackController& SpecialAttackController;
    player::SpecialAttackOverlay& SpecialAttackOverlay;
    player::PowerUpStats& PowerUpStats;
    player::PositionSpawnPowerupManager& PositionSpawnPowerupManager;
    player::PowerUpItemsSpawner& PowerUpItemsSpawner;
    player::UpgradeGunSpawner& UpgradeGunSpawner;
    player::RewardBoxSpawner& RewardBoxSpawner;
};

} // namespace player
