#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class ValueSource { StaticValue, RemoteValue, DefaultValue };

/// A value of the remote configuration: a text that can be read as any type, and where it came from. A text that does
/// not fit the type reads as false or 0, as does the static value of a key that nobody has set.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

    ValueSource Source() const { return _source; }
    const std::string& StringValue() const { return _text; }
    bool BooleanValue() const { return TryBoolean().value_or(false); }
    double DoubleValue() const { return TryDouble().value_or(0.0); }
    /// A fraction is cut off.
    std::int64_t LongValue() const;

    /// "true" or "1", "false" or "0", in any case.
    std::optional<bool> TryBoolean() const;
    std::optional<double> TryDouble() const;

private:
    std::string _text;
    ValueSource _source = ValueSource::StaticValue;
};

} // namespace platform
