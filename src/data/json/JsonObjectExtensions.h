#pragma once

#include "data/json/FormatError.h"
#include "data/json/JsonValue.h"

#include <optional>

/// Typed readers for the members of a decoded object. A null member counts as absent. A member of the wrong kind is no
/// error: it reads as 0, false or no list.
namespace data::JsonObjectExtensions {

/// The raw member, null when absent.
const JsonValue& parseJsonKey(const JsonValue& obj, std::string_view key);

/// Empty when absent.
std::string parseJsonString(const JsonValue& obj, std::string_view key);
/// False when absent.
bool parseJsonBool(const JsonValue& obj, std::string_view key);
inline constexpr auto& tryParseJsonString = parseJsonString;
inline constexpr auto& tryParseJsonBool = parseJsonBool;

/// These two throw `FormatError` when the member is absent.
int parseJsonInt(const JsonValue& obj, std::string_view key);
float parseJsonFloat(const JsonValue& obj, std::string_view key);

int tryParseJsonInt(const JsonValue& obj, std::string_view key, int fallback);
float tryParseJsonFloat(const JsonValue& obj, std::string_view key, float fallback);

[[noreturn]] void ThrowMissing(std::string_view key);

/// Converts to an int, a float, a text, or a record that is constructed from its object.
template <class T>
T convertJsonObj(const JsonValue& value)
{
    return T(value);
}

template <>
int convertJsonObj<int>(const JsonValue& value);
template <>
float convertJsonObj<float>(const JsonValue& value);
template <>
std::string convertJsonObj<std::string>(const JsonValue& value);

template <class T>
using Converter = T (*)(const JsonValue&);

template <class T>
std::vector<T> convertJsonObjList(const JsonValue::List& array, Converter<T> convert = convertJsonObj<T>)
{
    std::vector<T> list;
    list.reserve(array.size());
    for (const JsonValue& element : array) {
        list.push_back(convert(element));
    }
    return list;
}

template <class T>
T parseJsonObj(const JsonValue& obj, std::string_view key, Converter<T> convert = convertJsonObj<T>)
{
    return convert(obj[key]);
}

/// Nothing when the member is not an array.
template <class T>
std::optional<std::vector<T>> parseJsonObjList(const JsonValue& obj, std::string_view key,
                                               Converter<T> convert = convertJsonObj<T>)
{
    if (const JsonValue::List* array = obj[key].AsList()) {
        return convertJsonObjList(*array, convert);
    }
    return std::nullopt;
}

/// Empty when the member is not an array.
template <class T>
std::vector<T> ListOrEmpty(const JsonValue& obj, std::string_view key, Converter<T> convert = convertJsonObj<T>)
{
    return parseJsonObjList(obj, key, convert).value_or(std::vector<T>());
}

/// Throws `FormatError` when the member is not an array.
template <class T>
std::vector<T> RequiredList(const JsonValue& obj, std::string_view key, Converter<T> convert = convertJsonObj<T>)
{
    const JsonValue::List* array = obj[key].AsList();
    if (!array) {
        ThrowMissing(key);
    }
    return convertJsonObjList(*array, convert);
}

} // namespace data::JsonObjectExtensions
