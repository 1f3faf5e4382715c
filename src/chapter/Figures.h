#pragma once

#include <string>
#include <string_view>

namespace chapter {

/// The skin that the worn character gives a figure of that rig, or none.
std::string WornSkin(std::string_view rig);

} // namespace chapter
