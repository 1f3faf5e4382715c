/*
 * Encodes a tree by recursion into one growing string. writeValue picks the form by the value's
 * kind, and writeMap and writeList call it for their members. A false result means a number that
 * is not finite; it is passed straight up, and JsonEncode then discards the partial text.
 */
#include "data/json/GenericsJSONParser.h"
#include "data/json/Utf16.h"

#include <cmath>
#include <fmt/core.h>

namespace data {

namespace {

constexpr const char* Separator = ",\n";

// Declared ahead because maps and lists contain values, which may be maps or lists again.
bool writeValue(const JsonValue& value, std::string& out);

void writeString(std::string_view text, std::string& out)
{
    // The two tables run in parallel: the line feed stands at index 4 of the first, and index 4 of
    // the second is n.
    constexpr std::u16string_view Escaped = u"\"\\\b\f\n\r\t";
    constexpr std::string_view Letters = "\"\\bfnrt";
    out += '"';
    for (const char16_t unit : Utf16::FromUtf8(text)) {
        if (const std::size_t index = Escaped.find(unit); index != std::u16string_view::npos) {
            out += '\\';
            out += Letters[index];
        } else if (unit >= u' ' && unit <= u'~') {
            out += static_cast<char>(unit);
        } else {
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        }
    }
    out += '"';
}

bool writeMap(const JsonValue::Map& members, std::string& out)
{
    const char* separator = "";
    out += '{';
    for (const auto& [key, value] : members) {
        // Gives "" before the first member and the separator before each later one, so none trails
        // at the end.
        out += std::exchange(separator, Separator);
        writeString(key, out);
        out += ':';
        if (!writeValue(value, out)) {
            return false;
        }
    }
    out += '}';
    return true;
}

bool writeList(const JsonValue::List& elements, std::string& out)
{
    const char* separator = "";
    out += '[';
    for (const JsonValue& element : elements) {
        out += std::exchange(separator, Separator);
        if (!writeValue(element, out)) {
            return false;
        }
    }
    out += ']';
    return true;
}

bool writeValue(const JsonValue& value, std::string& out)
{
    if (const JsonValue::Map* members = value.AsMap()) {
        return writeMap(*members, out);
    }
    if (const JsonValue::List* elements = value.AsList()) {
        return writeList(*elements, out);
    }
    if (const double* number = value.AsNumber()) {
        out += value.Text();
        // Infinity and NaN have no JSON spelling. Their text is already in `out`, which must
        // therefore not be used after a false result.
        return std::isfinite(*number);
    }
    if (const std::string* text = value.AsString()) {
        writeString(*text, out);
    } else if (const bool* flag = value.AsBool()) {
        out += *flag ? "true" : "false";
    } else {
        out += "null";
    }
    return true;
}

} // namespace

std::optional<std::string> GenericsJSONParser::JsonEncode(const JsonValue& value)
{
    std::string text;
    if (!writeValue(value, text)) {
        return std::nullopt;
    }
    return text;
}

} // namespace data
