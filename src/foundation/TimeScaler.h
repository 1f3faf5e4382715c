#pragma once

namespace foundation {

/// The shared way to slow or pause the game. Each owner registers a factor and later releases it; the time scale is
/// the product of the factors registered, so that pauses and slow-downs combine without knowing of each other.
class TimeScaler {
public:
    /// Returns the registration's id, which is never 0: an id of 0 stands for "none" and is ignored below.
    static int Register(float timeScale);
    static void Change(int id, float newTimeScale);
    /// Releases the factor and sets `id` to 0, so that a second release does nothing.
    static void Unregister(int& id);

    static bool IsPaused();
};

} // namespace foundation
