/*
 * Tells numbers from the other kinds of value and turns any kind into text, with the caller's word
 * for a missing one.
 */
#include "platform/analytics/AnalyticsValue.h"

#include "engine/core/Log.h"

namespace platform {

// A flag is stored as text, so it does not count as a number.
AnalyticsValue::AnalyticsValue(bool value) : AnalyticsValue(engine::BoolText(value)) {}

bool AnalyticsValue::IsNumber() const
{
    return !std::holds_alternative<std::monostate>(_value) && !std::holds_alternative<std::string>(_value);
}

std::string AnalyticsValue::Text(std::string_view whenMissing) const
{
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::string(whenMissing);
            } else {
                return fmt::format("{}", value);
            }
        },
        _value);
}

} // namespace platform
