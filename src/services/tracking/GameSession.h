#pragma once

#include "engine/scene/Component.h"

namespace services {

/// Reports each stay in the foreground as a session, and adds up the game time played over all launches.
class GameSession final : public engine::Component {
public:
    /// Opens the first session; analytics must be running by then.
    void Init();

private:
    void OnCreate() override;
    void Update() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { endSession(); }

    void startSession();
    void endSession();

    float _durationInSeconds = 0.0f;
    float _sessionTime = 0.0f;
    bool _isInited = false;
    bool _isTrackingSessionStart = false;
};

} // namespace services
