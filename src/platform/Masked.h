#pragma once

#include <string>
#include <string_view>

namespace platform {

/// How a token or a personal id appears in a log line: whether there is one shows, and nothing of it.
inline std::string Masked(std::string_view secret)
{
    return secret.empty() ? "" : "****";
}

} // namespace platform
