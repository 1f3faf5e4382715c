#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// The value of an event's parameter: an integer, a number, a text, or missing. A flag becomes "True" or "False".
class AnalyticsValue {
public:
    using Variant = std::variant<std::monostate, std::int64_t, float, double, std::string>;

    AnalyticsValue() = default;
    AnalyticsValue(bool value);
    template <std::integral T>
    AnalyticsValue(T value) : _value(static_cast<std::int64_t>(value))
    {
    }
    AnalyticsValue(float value) : _value(value) {}
    AnalyticsValue(double value) : _value(value) {}
    AnalyticsValue(std::string value) : _value(std::move(value)) {}
    AnalyticsValue(std::string_view value) : _value(std::string(value)) {}
    AnalyticsValue(const char* value) : _value(std::string(value)) {}

    const Variant& Get() const { return _value; }
    bool IsNumber() const;
    std::string Text(std::string_view whenMissing = "null") const;

    bool operator==(const AnalyticsValue&) const = default;

private:
    Variant _value;
};

struct AnalyticsParameter {
    std::string Name;
    AnalyticsValue Value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// An event's parameters, in the order they were given: `{{"level_id", id}, {"attempts", 2}}`.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

} // namespace platform
