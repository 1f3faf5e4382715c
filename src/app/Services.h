#pragma once

#include "engine/core/Task.h"

namespace app {

/// Creates the services in their fixed order and hands each to `G`, waiting for one to be ready before making the next.
/// A failure, such as a bad table, reaches whoever awaits the task and leaves `G::IsInitialized` false.
engine::Task<> InitServices();

} // namespace app
