#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace data {

/// Gathers many requests to save into one write some game seconds after the first, or at once when the app is paused
/// or quits. It belongs on an object that is kept across scene loads.
class DelaySaver final : public engine::Component {
public:
    static constexpr float DelayInSeconds = 30.0f;

    /// Does the writing and says whether it worked. A save that failed stays pending.
    std::function<bool()> Save;

    /// Requests a save; one that is already pending keeps its time.
    void DelaySave();
    /// Saves at once, in place of any pending save.
    void SaveNow();
    void CancelCurrentDelaySaveIfAny() { _currentCor.Stop(); }
    bool IsPending() const { return _currentCor.IsRunning(); }

private:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    engine::TaskHandle _currentCor;
};

} // namespace data
