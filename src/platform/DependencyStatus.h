#pragma once

namespace platform {

/// Whether the device has what an outside service needs to run.
enum class DependencyStatus { Available, Unavailable };

} // namespace platform
