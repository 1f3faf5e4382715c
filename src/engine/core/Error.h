#pragma once

#include <stdexcept>

namespace engine {

/// A call that its object's state does not allow, such as spending coins that are not there.
struct InvalidOperation : std::logic_error {
    using std::logic_error::logic_error;
};

/// A shipped file is missing or malformed. The message names it.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace engine
