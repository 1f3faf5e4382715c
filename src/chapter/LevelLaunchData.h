#pragma once

#include "foundation/screens/Data.h"

namespace chapter {

/// The argument that starts a chapter run.
struct LevelLaunchData : foundation::Data {
    int ChapterId = 0;
    int LevelIndex = 0;
};

} // namespace chapter
