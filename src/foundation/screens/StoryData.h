#pragma once

#include "foundation/screens/Data.h"

namespace foundation {

/// The argument of the intro "Story", which the boot and the settings dialog both open.
struct StoryData : Data {
    /// The game goes on from here, rather than back to the screen below.
    bool FirstTime = false;
};

} // namespace foundation
