#pragma once

namespace services::sdk {

/// Averages the frame rate over intervals of game time, and judges whether it is low.
class FrameRateMeter {
public:
    static constexpr int LowestNormalFPS = 48;

    explicit FrameRateMeter(float intervalSeconds) : _interval(intervalSeconds), _timeLeft(intervalSeconds) {}

    /// Counts a frame, unless the game stood still in it. True when that changes the judgement.
    bool CountFrame(float gameSeconds, float realSeconds);

    int AverageFPS() const { return _averageFPS; }
    bool IsLow() const { return _isLow; }

private:
    float _interval = 0.0f;
    float _timeLeft = 0.0f;
    float _sum = 0.0f;
    int _frames = 0;
    int _averageFPS = 0;
    bool _isLow = false;
};

} // namespace services::sdk
