#pragma once

#include "data/Boot.h"
#include "engine/core/Task.h"

namespace services {

/// Creates the services in their fixed order and hands each to `G`, waiting for one to be ready before making the next:
/// first those of `data::Boot`, with `steps` in between, then those of this layer. A failure, such as a bad table,
/// reaches whoever awaits the task and leaves `G::IsInitialized` false.
engine::Task<> Boot(data::BootSteps steps);

} // namespace services
