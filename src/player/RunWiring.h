#pragma once

#include "engine/core/Event.h"
#include "engine/core/Owner.h"
#include "player/EnergyBar.h"
#include "player/Gun.h"
#include "player/Joystick.h"
#include "player/Stage.h"
#include "player/attacks/SpecialAttackController.h"
#include "player/pickups/UpgradeGunSpawner.h"
#include "player/powerups/PowerUpItemsSpawner.h"

#include <functional>
#include <type_traits>

namespace player {

/// The subscriptions of one run: they all end when this is destroyed. A run controller makes one as the run starts and
/// destroys it when it leaves, so that no handler of the old run fires on the screen that is used again and no list
/// of what to undo has to be kept by hand.
///
/// What the two runs hear alike from their stage goes to handlers of the same names; a controller that uses those
/// makes this class its friend.
class RunWiring final : public engine::Owner {
public:
    /// Calls `method` of `run` at each raise, with the event's arguments if it takes them.
    template <class Run, class Method, class... Args>
    void Connect(engine::Event<Args...>& event, Run* run, Method method)
    {
        event.Subscribe(this, [run, method](Args&... arguments) {
            if constexpr (std::is_invocable_v<Method, Run*, Args&...>) {
                std::invoke(method, run, arguments...);
            } else {
                std::invoke(method, run);
            }
        });
    }

    /// Any other handler.
    template <class Handler, class... Args>
    void Connect(engine::Event<Args...>& event, Handler handler)
    {
        event.Subscribe(this, std::move(handler));
    }

    /// Ends this run's subscriptions to one event before the run ends.
    void Disconnect(engine::EventBase& event) { event.Unsubscribe(this); }

    /// The throws, the loss and the aim.
    template <class Run>
    void ConnectShots(const Stage& stage, Run* run)
    {
        Connect(stage.Gun.Shoot, run, &Run::shoot);
        Connect(stage.Gun.OnLose, run, &Run::onLose);
        Connect(stage.Joystick.OnDirectionChanged, run, &Run::joystickChangeDirection);
    }

    /// The power-ups and gun upgrades that drop, onto the field, and those picked up.
    template <class Run>
    void ConnectPowerUps(const Stage& stage, Run* run)
    {
        Connect(stage.PowerUpItemsSpawner.OnCreated, run, &Run::onAddBattleObj);
        Connect(stage.PowerUpItemsSpawner.OnPowerUp, run, &Run::onPowerUp);
        Connect(stage.UpgradeGunSpawner.OnCreated, run, &Run::onAddBattleObj);
        Connect(stage.UpgradeGunSpawner.OnUpgradeGun, run, &Run::onUpgradeGun);
    }

    /// The energy bar and the start of a special attack.
    template <class Run>
    void ConnectEnergy(const Stage& stage, Run* run)
    {
        Connect(stage.EnergyBar.OnMaxEnergy, run, &Run::onMaxEnergy);
        Connect(stage.EnergyBar.OnFinishCooldown, run, &Run::onFinishCooldown);
        Connect(stage.SpecialAttackController.OnStartAttack, run, &Run::onStartAttack);
    }
};

} // namespace player
