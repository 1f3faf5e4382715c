/*
 * Sums the rate of each single frame until the interval of game time is used up, then averages,
 * judges and starts over.
 */
#include "services/sdk/device/FrameRateMeter.h"

#include "engine/core/Math.h"

#include <utility>

namespace services::sdk {

bool FrameRateMeter::CountFrame(float gameSeconds, float realSeconds)
{
    if (gameSeconds <= 0.0f) {
        return false;
    }
    _timeLeft -= gameSeconds;
    _sum += 1.0f / realSeconds;
    ++_frames;
    if (_timeLeft > 0.0f) {
        return false;
    }

    _averageFPS = engine::TruncateToInt(_sum / static_cast<float>(_frames));
    _sum = 0.0f;
    _frames = 0;
    _timeLeft = _interval;
    const bool isLow = _averageFPS < LowestNormalFPS;
    // Stores the new judgement and compares the old: after 60, an average of 47 returns true, a
    // following 40 false.
    return std::exchange(_isLow, isLow) != isLow;
}

} // namespace services::sdk
