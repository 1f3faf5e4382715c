/*
 * Reads a task's text arguments as numbers, throwing for a missing or malformed one.
 */
#include "classic/parade/TreeTask.h"

#include "engine/scene/Object.h"

#include <charconv>

namespace classic {

namespace {

// The number must fill the whole text: as an int, "12" passes, while "1.5", " 12" and an empty
// text throw.
template <class T>
T parse(const std::string& text)
{
    T value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last) {
        throw engine::InvalidOperation("A behaviour tree has '" + text + "' in place of a number");
    }
    return value;
}

} // namespace

int TreeTask::Int(std::size_t index) const
{
    return parse<int>(Arguments.at(index));
}

float TreeTask::Float(std::size_t index) const
{
    return parse<float>(Arguments.at(index));
}

} // namespace classic
