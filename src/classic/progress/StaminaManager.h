#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "kit/Place.h"

namespace foundation {
class UIStamina;
}

namespace classic {

/// Refills the profile's stamina, a point at a time, and shows it with the time to the next point. The refill is
/// worked out from a stored time stamp, so it goes on while the game is closed.
class StaminaManager final : public engine::Component {
public:
    /// A stamina pill with its timer below it.
    static StaminaManager& Build(kit::Parent parent, const kit::Place& place = {});
    /// At least two digits.
    static std::string FormatTime(int time);

    explicit StaminaManager(foundation::UIStamina& uiStamina) : _uiStamina(uiStamina) {}

    /// Catches up with the time stamp: as of now, or with `isChangeCurrentTime` as of the previous check.
    void Init(bool isChangeCurrentTime);
    /// One tick of the refill.
    void AddStamina();
    /// A reward may go beyond the capacity.
    void AddStaminaReward(int numberStamina);
    void UpdateStamia();
    void CountDownTime();

private:
    void OnEnable() override { Init(false); }
    void Update() override;
    void OnAppPause(bool paused) override;
    void refill(std::int64_t seconds, engine::DateTime now);

    foundation::UIStamina& _uiStamina;
    engine::DateTime _currentTimeCheck = engine::DateTime::Now();
    float _countTime = 0.0f;
    int _totalTimeLeftInSecond = 0;
    int _totalSecondLeftPause = 0;
    bool _isInitDone = false;
};

} // namespace classic
