/*
 * Looks up map members and turns values into text, giving a null value or a placeholder where
 * nothing fits.
 */
#include "data/json/JsonValue.h"

#include "engine/core/Log.h"

namespace data {

const JsonValue& JsonValue::operator[](std::string_view key) const
{
    // Static, so the reference returned for a failed lookup stays valid and lookups can be
    // chained.
    static const JsonValue Null;
    if (const Map* members = AsMap()) {
        // Linear search: of duplicate keys the first wins.
        for (const auto& [name, value] : *members) {
            if (name == key) {
                return value;
            }
        }
    }
    return Null;
}

std::string JsonValue::Text() const
{
    if (const std::string* text = AsString()) {
        return *text;
    }
    if (const double* number = AsNumber()) {
        return fmt::format("{}", *number);
    }
    if (const bool* flag = AsBool()) {
        return std::string(engine::BoolText(*flag));
    }
    if (IsNull()) {
        return {};
    }
    return AsList() ? "[list]" : "[map]";
}

} // namespace data
