#pragma once

#include "engine/core/Random.h"

namespace drive {

class Device;

/// Plays at random: taps on controls and anywhere else, drags, keys, shakes and trips to the background.
class Monkey {
public:
    explicit Monkey(Device& device);

    void Play(float seconds);

private:
    void act();
    void tapControl();
    engine::Vec2 anywhere();

    Device& _device;
    engine::Random _random;
};

} // namespace drive
