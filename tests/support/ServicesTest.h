#pragma once

#include "support/DataTest.h"

/// A new installation with the services of the layers up to services/ ready, as the boot creates them, and the shipped
/// tables loaded. Nothing of the modes or the menu is there, the profile is not seeded, and no screen is open.
class ServicesTest : public DataTest {
protected:
    explicit ServicesTest(Boot boot = BootServices) : DataTest(std::move(boot)) {}

    /// The boot's services, with none of the steps that the layers above add.
    static engine::Task<> BootServices();
};
