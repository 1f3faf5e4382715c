#pragma once

#include <stdexcept>

namespace data {

/// A record lacks a member that it needs, or holds one that makes no sense. The message names the member.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace data
