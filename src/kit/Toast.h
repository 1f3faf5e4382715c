#pragma once

#include <string_view>

namespace kit {

/// Shows a short message over everything for that many real seconds, in place of the one before. It takes no input.
void Toast(std::string_view message, float seconds = 2.5f);

} // namespace kit
