/*
 * Keeps at most one timer for all pending requests and starts a new one after a failed write.
 */
#include "data/saves/DelaySaver.h"

namespace data {

void DelaySaver::DelaySave()
{
    if (!IsPending()) {
        _currentCor = StartRoutine(engine::After(DelayInSeconds, [this] { SaveNow(); }));
    }
}

void DelaySaver::SaveNow()
{
    // Must come first: DelaySave below would start no retry while the old timer still counted as
    // pending.
    CancelCurrentDelaySaveIfAny();
    if (Save && !Save()) {
        DelaySave();
    }
}

void DelaySaver::OnAppPause(bool paused)
{
    if (paused && IsPending()) {
        SaveNow();
    }
}

void DelaySaver::OnAppQuit()
{
    OnAppPause(true);
}

} // namespace data
