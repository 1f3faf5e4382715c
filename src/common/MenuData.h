#pragma once

#include "foundation/screens/Data.h"

namespace common {

/// The argument of the main menu, with which a run goes home by the menu's name: the chapter that the menu opens on.
struct MenuData : foundation::Data {
    int ChapterId = 0;
};

} // namespace common
