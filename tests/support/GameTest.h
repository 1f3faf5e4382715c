#pragma once

#include "support/ServicesTest.h"

/// The boot of the whole game, with what the modes and the menu add to the services and the seeding of the profile.
engine::Task<> BootGame();

/// A new installation as the boot leaves it: every service is ready, the shipped tables are loaded and the profile is
/// seeded. No screen is open.
class GameTest : public ServicesTest {
protected:
    GameTest() : ServicesTest(BootGame) {}
};
