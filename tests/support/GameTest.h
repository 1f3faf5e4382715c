#pragma once

#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/G.h"
#include "support/PlatformTest.h"

/// A new installation as the boot leaves it: every service is ready, the shipped tables are loaded and the profile is
/// seeded. No screen is open.
class GameTest : public PlatformTest {
protected:
    /// In the constructor, so that a derived fixture's members can use the services.
    GameTest();

    /// Quits and boots again on the same data folder; `whileClosed` runs in between, without an engine.
    void Restart(const std::function<void()>& whileClosed = {});
    /// Restarts with a saved profile that `edit` has changed.
    void RestartWith(const std::function<void(data::ProfileData&)>& edit);
    /// Moves the calendar without running frames.
    void SkipHours(double hours);

    static data::ProfileService& Profile() { return G::ProfileService(); }
    static data::DataService& Tables() { return G::DataService(); }

private:
    void boot();
};
