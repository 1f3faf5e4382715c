#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/utils/RandomHelper.h"

#include <limits>

namespace battle {

/// Counts game time down and, at each turn, has a chance of creating a `T`. What, how often and how likely is up to
/// the derived class.
template <class T>
class Spawner : public engine::Component {
public:
    engine::Event<T&> OnCreated;
    /// Every counting frame, with the seconds left.
    engine::Event<float> OnCoolDownChanged;

    /// The countdown stands still while this is off.
    void SetActive(bool active) { _enable = active; }
    void OnGameOver()
    {
        _enable = false;
        onGameOver();
    }

protected:
    static constexpr float Never = std::numeric_limits<float>::max();

    /// Starts over for a new run.
    void recalcValues()
    {
        _turnCount = 0;
        _enable = true;
        _cooldownInSeconds = calcTimeDelayWhenInit();
    }
    bool isSpawned() const { return _isSpawned; }

    /// Switching on a spawner that was never set up must not give it a turn.
    float _cooldownInSeconds = Never;
    int _turnCount = 0;

private:
    /// Null when there is nothing to create.
    virtual T* spawn2() { return nullptr; }
    virtual float calcTimeDelayWhenInit() { return Never; }
    virtual float getRatioSpawnPerTime() { return -Never; }
    virtual float calcTimeToNextWave() { return Never; }
    virtual void onGameOver() {}

    void Update() override
    {
        if (!_enable || engine::Time::Delta() == 0.0f) {
            return;
        }
        _cooldownInSeconds -= engine::Time::Delta();
        OnCoolDownChanged.Raise(_cooldownInSeconds);
        if (_cooldownInSeconds > 0.0f) {
            return;
        }
        ++_turnCount;
        const float interval = calcTimeToNextWave();
        _isSpawned = foundation::RandomHelper::Chance01(getRatioSpawnPerTime());
        if (T* created = _isSpawned ? spawn2() : nullptr) {
            OnCreated.Raise(*created);
        }
        _cooldownInSeconds += interval;
    }

    bool _enable = false;
    bool _isSpawned = false;
};

} // namespace battle
