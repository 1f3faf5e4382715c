#pragma once

#include "engine/core/Time.h"
#include "engine/render/Paint.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace engine {

/// A number that each particle draws by chance: `2` or `{1, 3}`.
struct Between {
    float min = 0.0f;
    float max = 0.0f;

    Between(float value = 0.0f) : min(value), max(value) {}
    Between(float min, float max) : min(min), max(max) {}
};

/// What a `Particles` emits. Lengths are in the object's units, and angles in degrees anticlockwise from its x axis.
struct ParticleOptions {
    /// Each particle takes one of these pictures, and one of the colours if there are any.
    std::vector<std::string> pictures;
    std::vector<Color> colors;

    /// This many at once when it starts to play,
    int burst = 0;
    /// then this many a second,
    float rate = 0.0f;
    /// for this many seconds; 0 is until it is stopped.
    float duration = 0.0f;
    int maxCount = 500;
    /// Plays whenever it becomes active, from wherever the object is at the end of that frame.
    bool playOnEnable = true;
    /// Starts as if it had already played for a lifetime: for petals and snow.
    bool prewarm = false;

    /// They start this far from the object (one number makes a ring), anywhere in a box of this size.
    Between radius;
    Vec2 box{};
    /// They fly off within half the spread to either side of the direction, which is also where the radius puts them.
    float direction = 90.0f;
    float spread = 360.0f;
    Between speed;
    Between lifetime = 1.0f;
    Vec2 gravity{};
    /// The rate at which speed dies away: at 4 a particle has all but stopped after a second.
    float drag = 0.0f;
    /// How far they drift from side to side.
    float sway = 0.0f;

    /// Times the picture's own size.
    Between size = 1.0f;
    Between rotation;
    /// Degrees a second.
    Between spin;
    /// Turns the picture's x axis along the flight, on top of the rotation.
    bool faceMotion = false;
    /// Factors spread evenly over a particle's life; none means no change.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<Color> colorOverLife;

    /// In world space they stay behind when the object moves.
    Space space = Space::World;
    Clock clock = Clock::Game;
    Blend blend = Blend::Normal;
    int layer = 0;
    int order = 0;
};

} // namespace engine
