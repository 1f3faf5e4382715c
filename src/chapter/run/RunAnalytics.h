#pragma once

#include <string>

namespace chapter {

class WaveDirector;

/// What a chapter run reports about itself. A run that goes to the background counts as abandoned, and as a new
/// attempt when it comes back. `skills` are the ids of those learned, joined by commas.
class RunAnalytics {
public:
    /// Reports the start.
    RunAnalytics(int chapterId, const WaveDirector& director);

    /// The share of the waves that lie behind the current one.
    static int CompletePercent(int currentWave, int totalWaves);

    void TrackWaveMilestone() const;
    void TrackLoss(const std::string& skills);
    void TrackWin(const std::string& skills);
    void TrackAppPause(bool paused, const std::string& skills);
    /// After they have been paid.
    void TrackReward(int coins) const;

private:
    void startAttempt();
    int incrementAttempts() const;
    void trackGameOver(int context, bool abandoned, int completePercent, const std::string& skills);
    int completePercent() const;
    int secondsPlayed() const;
    std::string levelIdForTracking() const;

    int _chapterId = 0;
    const WaveDirector& _director;
    int _attempts = 0;
    std::string _runId;
    float _runStartTime = 0.0f;
    bool _appInterrupted = false;
};

} // namespace chapter
