#pragma once

#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/core/Task.h"
#include "foundation/G.h"
#include "support/PlatformTest.h"

/// A new installation with the services of the layers up to data/ ready, as the first part of the boot creates them,
/// and the shipped tables loaded. Nothing of the layers above is there, the profile is not seeded, and no screen is
/// open.
class DataTest : public PlatformTest {
protected:
    /// What creates the services on every start.
    using Boot = std::function<engine::Task<>()>;

    /// In the constructor, so that a derived fixture's members can use the services.
    explicit DataTest(Boot boot = BootData);

    /// Quits and boots again on the same data folder; `whileClosed` runs in between, without an engine.
    void Restart(const std::function<void()>& whileClosed = {});
    /// Restarts with a saved profile that `edit` has changed.
    void RestartWith(const std::function<void(data::ProfileData&)>& edit);
    /// Moves the calendar without running frames.
    void SkipHours(double hours);
    /// The text of an enciphered save in the data folder.
    std::string Deciphered(const char* file) const;

    static data::ProfileService& Profile() { return G::ProfileService(); }
    static data::DataService& Tables() { return G::DataService(); }

    /// The boot's services of data/, with none of the steps that the layers above add.
    static engine::Task<> BootData();

private:
    Boot _boot;
};
