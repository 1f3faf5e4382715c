#pragma once

namespace battle {
class Ball;
}

namespace chapter {

/// A skill effect that is shown every new shuriken.
class IBallSpawnListener {
public:
    virtual void OnBallSpawned(battle::Ball& ball) = 0;

protected:
    ~IBallSpawnListener() = default;
};

} // namespace chapter
