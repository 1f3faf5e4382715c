/*
 * Looks up members of a decoded object and converts them through their text. The strict readers
 * for int and float go through `required`, which throws when the member is null; the forms with a
 * fallback test for null first and then use the strict ones.
 */
#include "data/json/JsonObjectExtensions.h"

#include "data/json/MathfExtensions.h"

#include <fmt/core.h>

namespace data::JsonObjectExtensions {

namespace {

// Returns a reference, so `obj` must outlive its use.
const JsonValue& required(const JsonValue& obj, std::string_view key)
{
    const JsonValue& member = obj[key];
    if (member.IsNull()) {
        ThrowMissing(key);
    }
    return member;
}

} // namespace

void ThrowMissing(std::string_view key)
{
    throw FormatError(fmt::format("the member \"{}\" is missing", key));
}

// This and the two below replace the general form, which would construct the type from the value;
// the list readers use them as default converters.
template <>
int convertJsonObj<int>(const JsonValue& value)
{
    return MathfExtensions::parseInt(value.Text());
}

template <>
float convertJsonObj<float>(const JsonValue& value)
{
    return MathfExtensions::parseFloat(value.Text());
}

template <>
std::string convertJsonObj<std::string>(const JsonValue& value)
{
    return value.Text();
}

const JsonValue& parseJsonKey(const JsonValue& obj, std::string_view key)
{
    return obj[key];
}

std::string parseJsonString(const JsonValue& obj, std::string_view key)
{
    return obj[key].Text();
}

bool parseJsonBool(const JsonValue& obj, std::string_view key)
{
    return MathfExtensions::parseBool(obj[key].Text());
}

int parseJsonInt(const JsonValue& obj, std::string_view key)
{
    return convertJsonObj<int>(required(obj, key));
}

float parseJsonFloat(const JsonValue& obj, std::string_view key)
{
    return convertJsonObj<float>(required(obj, key));
}

int tryParseJsonInt(const JsonValue& obj, std::string_view key, int fallback)
{
    // The fallback covers an absent or null member, not a bad one: with a fallback of 5, null
    // gives 5 but a member of the wrong kind gives 0.
    return obj[key].IsNull() ? fallback : parseJsonInt(obj, key);
}

float tryParseJsonFloat(const JsonValue& obj, std::string_view key, float fallback)
{
    return obj[key].IsNull() ? fallback : parseJsonFloat(obj, key);
}

} // namespace data::JsonObjectExtensions
