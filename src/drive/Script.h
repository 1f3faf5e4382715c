#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// The words of one line of a script. Double quotes keep spaces and `#` inside a word; any other `#` starts a comment.
std::vector<std::string> SplitWords(std::string_view line);

/// Throws unless the whole word is a finite number.
float ParseNumber(const std::string& word);

} // namespace drive
