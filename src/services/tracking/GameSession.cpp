/*
 * Splits play into foreground sessions and carries the time of earlier launches over in the
 * preferences. `Init` opens the first session, a pause saves the time and closes it, and a resume
 * opens the next. Two clocks advance each frame: one runs on from `Init`, the other restarts with
 * each session.
 */
#include "services/tracking/GameSession.h"

#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "platform/Preferences.h"
#include "services/tracking/TrackingManager.h"

namespace services {

namespace Keys = C::PlayerPrefKeys::GameSession;
using platform::Preferences;

void GameSession::Init()
{
    // The previous launch's time must join the total before it is cleared below, or it would be
    // lost.
    Preferences::SetFloat(Keys::TotalDuration,
                          Preferences::GetFloat(Keys::TotalDuration) + Preferences::GetFloat(Keys::Duration));
    _durationInSeconds = 0.0f;
    Preferences::SetFloat(Keys::Duration, 0.0f);
    Preferences::SetInt(Keys::IsStarting, 1);
    startSession();
    Preferences::Save();
    _isInited = true;
}

void GameSession::OnCreate()
{
    GetObject().KeepAcrossLoads();
    Preferences::SetInt(Keys::IsStarting, 0);
}

void GameSession::Update()
{
    _durationInSeconds += engine::Time::Delta();
    _sessionTime += engine::Time::Delta();
}

void GameSession::OnAppPause(bool paused)
{
    // Until `Init`, the stored duration is still the previous launch's.
    if (!_isInited) {
        return;
    }
    if (paused) {
        Preferences::SetFloat(Keys::Duration, _durationInSeconds);
        Preferences::Save();
        endSession();
    } else {
        startSession();
    }
}

void GameSession::startSession()
{
    _sessionTime = 0.0f;
    _isTrackingSessionStart = true;
    TrackingManager::TrackSessionStart(engine::DateTime::Now().Hour());
}

void GameSession::endSession()
{
    // Clearing the flag while reading it reports a session once, even when the app quits after a
    // pause.
    if (std::exchange(_isTrackingSessionStart, false)) {
        TrackingManager::TrackSessionEnd(engine::CeilToInt(_sessionTime));
    }
}

} // namespace services
