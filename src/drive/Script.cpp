/*
 * Splits script lines into words and reads numbers strictly, throwing on malformed input.
 */
#include "drive/Script.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace drive {

std::vector<std::string> SplitWords(std::string_view line)
{
    // The carriage return counts as blank so that files with Windows line endings work.
    constexpr std::string_view Blanks = " \t\r";
    std::vector<std::string> words;
    for (auto start = line.find_first_not_of(Blanks); start != line.npos && line[start] != '#';) {
        const bool quoted = line[start] == '"';
        start += quoted ? 1 : 0;
        // An unquoted word also ends at `#`, so `a#b` gives just `a`. At the end of the line `end`
        // is npos: `substr` takes the rest and the next search ends the loop.
        const auto end = quoted ? line.find('"', start) : line.find_first_of(" \t\r#", start);
        if (quoted && end == line.npos) {
            throw std::runtime_error("a quote is not closed");
        }
        words.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(Blanks, quoted ? end + 1 : end);
    }
    return words;
}

float ParseNumber(const std::string& word)
{
    float number = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Comparing the end rejects trailing text, as in `1.5s`. The finite check is needed because
    // `from_chars` accepts `inf` and `nan`.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) {
        throw std::runtime_error("'" + word + "' is not a number");
    }
    return number;
}

} // namespace drive
