/*
 * Searches a list of strings from the front for an exact, case-sensitive match.
 */
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace foundation::ArrayHelper {

inline bool Constain(std::span<const std::string_view> array, std::string_view value)
{
    return std::ranges::find(array, value) != array.end();
}

} // namespace foundation::ArrayHelper
