#pragma once

#include <string_view>

namespace hub::legacy {

/// Opens the one-button warning with two entries of the text table.
void ShowWarning(std::string_view titleKey, std::string_view contentKey);
/// Whether there is a connection; if not, the player is told.
bool RequireConnection();

} // namespace hub::legacy
