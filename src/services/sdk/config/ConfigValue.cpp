/*
 * Converts the text of one value anew on each call. The numeric getters share one template, which
 * turns a failed parse into a `ConfigError` built from the value's name and the expected type.
 */
#include "services/sdk/config/ConfigValue.h"

#include "foundation/utils/StringHelper.h"

#include <cmath>

namespace services::sdk {

namespace StringHelper = foundation::StringHelper;

namespace {

template <class Number>
Number parse(std::string_view text, const std::string& name, const char* expected)
{
    const std::optional<Number> number = StringHelper::TryParse<Number>(text);
    // The finiteness test matters for `double` alone, where an infinity or NaN is refused like
    // unreadable text; an integer passes it.
    if (!number || !std::isfinite(*number)) {
        throw ConfigError(name + ": expected " + expected);
    }
    return *number;
}

} // namespace

ConfigValue::ConfigValue(std::string text, std::string name) : _text(std::move(text)), _name(std::move(name)) {}

bool ConfigValue::BooleanValue() const
{
    const std::string word = StringHelper::ToLower(StringHelper::Trim(_text));
    if (word != "true" && word != "false") {
        throw ConfigError(_name + ": expected true or false");
    }
    return word == "true";
}

int ConfigValue::IntValue() const
{
    return parse<int>(_text, _name, "a 32-bit integer");
}

std::int64_t ConfigValue::LongValue() const
{
    return parse<std::int64_t>(_text, _name, "a 64-bit integer");
}

double ConfigValue::DoubleValue() const
{
    // Commas go wherever they stand: `1,234.5` is read as 1234.5, and `1,5` as 15.
    return parse<double>(StringHelper::ReplaceAll(_text, ",", ""), _name, "a number");
}

std::vector<std::string> ConfigValue::ListValue() const
{
    const std::vector<std::string_view> items = StringHelper::Split(_text, ';');
    return {items.begin(), items.end()};
}

} // namespace services::sdk
