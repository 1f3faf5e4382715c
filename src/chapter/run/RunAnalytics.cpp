/*
 * Reports the start, the milestones and the end of a chapter run to the tracking service. Each
 * attempt has its own run id, number and start time, set by startAttempt and sent again with the
 * game-over event. Every game-over report also restarts the clock, so play time is added up in
 * stretches that do not overlap. The director is held by reference and has to outlive this object.
 */
#include "chapter/run/RunAnalytics.h"

#include "chapter/waves/WaveDirector.h"
#include "data/profile/ProfileService.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/G.h"
#include "platform/Preferences.h"
#include "services/tracking/TrackingManager.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace chapter {

using platform::Preferences;
using services::TrackingManager;
using Gameplay = TrackingManager::GameplayTracking;

namespace {

/// Of the first chapter.
constexpr std::array WaveMilestones{10, 20, 30, 40, 50};
/// So many chapters, from the first on, report their completion.
constexpr int ReportedChapters = 2;

// Lays random bits out as a version 4 UUID. The literal 4 is the version; `low >> 50` leaves 14
// bits, and 0x8000 sets the variant above them, so the fourth group begins with 8, 9, a or b.
std::string newGuid()
{
    const std::uint64_t high = engine::Random::Cosmetic().Next();
    const std::uint64_t low = engine::Random::Cosmetic().Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       (low >> 50) | 0x8000, low & 0xffff'ffff'ffff);
}

} // namespace

RunAnalytics::RunAnalytics(int chapterId, const WaveDirector& director) : _chapterId(chapterId), _director(director)
{
    startAttempt();
    TrackingManager::TrackTutorialBeginOnce();
}

// The current wave does not count as cleared: wave 11 of 20 gives 10 cleared and 50 percent, wave
// 1 gives 0. Without waves the answer is 0, which also avoids dividing by zero.
int RunAnalytics::CompletePercent(int currentWave, int totalWaves)
{
    if (totalWaves <= 0) {
        return 0;
    }
    const int cleared = std::clamp(currentWave - 1, 0, totalWaves);
    return engine::RoundToInt(static_cast<float>(cleared) * 100.0f / static_cast<float>(totalWaves));
}

void RunAnalytics::TrackWaveMilestone() const
{
    const int wave = _director.CurrentWave();
    // Chapters count from 0 here, so this is the first one.
    if (_chapterId == 0 && std::ranges::count(WaveMilestones, wave) > 0) {
        TrackingManager::TrackReachWave(wave, TrackingManager::GetActivePlaySecondsSoFar(secondsPlayed()));
    }
}

void RunAnalytics::TrackLoss(const std::string& skills)
{
    trackGameOver(Gameplay::Lost, false, completePercent(), skills);
}

// The chapter's completion is reported before trackGameOver, which would set the played seconds
// back to 0. The percentage is a fixed 100, because the last wave is still the current one:
// completePercent would give 95 at wave 20 of 20.
void RunAnalytics::TrackWin(const std::string& skills)
{
    if (_chapterId < ReportedChapters) {
        TrackingManager::TrackCompleteChapter(_chapterId + 1,
                                              TrackingManager::GetActivePlaySecondsSoFar(secondsPlayed()));
    }
    if (_chapterId == 0) {
        TrackingManager::TrackTutorialCompleteOnce();
    }
    trackGameOver(Gameplay::Won, false, 100, skills);
}

void RunAnalytics::TrackAppPause(bool paused, const std::string& skills)
{
    if (paused) {
        // A new attempt starts only after a reported interruption, so a resume without a pause
        // before it changes nothing.
        trackGameOver(Gameplay::Lost, true, completePercent(), skills);
    } else if (_appInterrupted) {
        startAttempt();
    }
    _appInterrupted = paused;
}

void RunAnalytics::TrackReward(int coins) const
{
    if (coins > 0) {
        TrackingManager::TrackEarnVirtualCurrency("play_chapter", "coins", coins, levelIdForTracking());
        TrackingManager::TrackBiResourceEvent("source", "play_chapter", "n/a", "coins", coins, levelIdForTracking(),
                                              G::ProfileService().Coin());
    }
}

void RunAnalytics::startAttempt()
{
    _attempts = incrementAttempts();
    _runId = newGuid();
    _runStartTime = engine::Time::RealNow();
    TrackingManager::TrackEventGameStart(Gameplay::ChapterMode, _runId, levelIdForTracking(), _attempts, "", "");
}

// The count is kept per chapter in the preferences and saved at once, so it goes on across
// launches of the app.
int RunAnalytics::incrementAttempts() const
{
    const std::string key = fmt::format("chapter_attempts_{}", _chapterId);
    const int attempts = Preferences::GetCount(key) + 1;
    Preferences::SetInt(key, attempts);
    Preferences::Save();
    return attempts;
}

// Keeps the run id and attempt number, so a revived run that ends again reports under the same
// ones.
void RunAnalytics::trackGameOver(int context, bool abandoned, int completePercent, const std::string& skills)
{
    const int timeSpent = secondsPlayed();
    TrackingManager::TrackEventGameOver(Gameplay::ChapterMode, _runId, levelIdForTracking(), _attempts, "", skills,
                                        timeSpent, context, abandoned ? 1 : 0,
                                        fmt::format("{:02}", _director.CurrentWave()), completePercent);
    TrackingManager::AddActivePlaySeconds(timeSpent);
    // A revived run must not count this time again.
    _runStartTime = engine::Time::RealNow();
}

int RunAnalytics::completePercent() const
{
    return CompletePercent(_director.CurrentWave(), _director.TotalWaves());
}

int RunAnalytics::secondsPlayed() const
{
    // Part seconds are dropped: 59.9 counts as 59.
    return engine::TruncateToInt(engine::Time::RealNow() - _runStartTime);
}

std::string RunAnalytics::levelIdForTracking() const
{
    // The id counts from 1 and has four digits: chapter 0 is "0001".
    return fmt::format("{:04}", _chapterId + 1);
}

} // namespace chapter
