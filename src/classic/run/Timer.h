#pragma once

namespace classic {

/// A stopwatch that counts the time that it is handed.
class Timer {
public:
    /// Starts from zero and gives 0; if it is running already, this is `Stop`.
    float Start()
    {
        if (_isRunning) {
            return Stop();
        }
        _durationInSeconds = 0.0f;
        _isRunning = true;
        return 0.0f;
    }

    float Stop()
    {
        Pause();
        return _durationInSeconds;
    }

    void Pause() { _isRunning = false; }
    void Resume() { _isRunning = true; }
    void TakeTime(float seconds) { _durationInSeconds += _isRunning ? seconds : 0.0f; }
    float DurationInSeconds() const { return _durationInSeconds; }

private:
    float _durationInSeconds = 0.0f;
    bool _isRunning = false;
};

} // namespace classic
