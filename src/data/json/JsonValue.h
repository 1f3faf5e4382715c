#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace data {

/// One value of a decoded JSON text: null, a flag, a number, a text, a list, or a map that keeps the order of its keys.
class JsonValue {
public:
    using List = std::vector<JsonValue>;
    using Map = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue() = default;
    JsonValue(bool flag) : _value(flag) {}
    JsonValue(int number) : _value(static_cast<double>(number)) {}
    JsonValue(double number) : _value(number) {}
    JsonValue(const char* text) : _value(std::string(text)) {}
    JsonValue(std::string text) : _value(std::move(text)) {}
    JsonValue(List list) : _value(std::move(list)) {}
    JsonValue(Map map) : _value(std::move(map)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    /// Each gives null when the value is of another kind.
    const bool* AsBool() const { return std::get_if<bool>(&_value); }
    const double* AsNumber() const { return std::get_if<double>(&_value); }
    const std::string* AsString() const { return std::get_if<std::string>(&_value); }
    const List* AsList() const { return std::get_if<List>(&_value); }
    const Map* AsMap() const { return std::get_if<Map>(&_value); }

    /// The member of that name; a null value when there is none, or when this is not a map.
    const JsonValue& operator[](std::string_view key) const;

    /// The form through which numbers and flags are read, so that "5" and 5 mean the same. Empty for null.
    std::string Text() const;

private:
    std::variant<std::monostate, bool, double, std::string, List, Map> _value;
};

} // namespace data
