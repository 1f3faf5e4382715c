#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace services::sdk {

/// A key that is missing or repeated, or a value that is not of its type. The message names the key and never shows
/// the value, which may be a credential.
struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value of the text configuration. A conversion that the text does not allow throws a `ConfigError`.
class ConfigValue {
public:
    /// `name` says in errors which value this is.
    explicit ConfigValue(std::string text, std::string name = "value");

    const std::string& StringValue() const { return _text; }
    /// "true" or "false" in any case.
    bool BooleanValue() const;
    int IntValue() const;
    std::int64_t LongValue() const;
    /// Commas separate groups of digits.
    double DoubleValue() const;
    /// The items between the ';', empty ones included: an empty text is one empty item.
    std::vector<std::string> ListValue() const;

private:
    std::string _text;
    std::string _name;
};

} // namespace services::sdk
