/*
 * Converts single values for `FromJson` and `ToJson`, which prefer these overloads to their own
 * handling of enums, lists and records. Wrong kinds throw from the `Json` accessors.
 */
#include "engine/core/JsonRecord.h"

namespace engine {

void ReadJson(const Json& json, bool& value)
{
    value = json.AsBool();
}

void ReadJson(const Json& json, int& value)
{
    value = json.AsInt();
}

void ReadJson(const Json& json, std::int64_t& value)
{
    value = json.AsInt64();
}

void ReadJson(const Json& json, float& value)
{
    value = json.AsFloat();
}

void ReadJson(const Json& json, double& value)
{
    value = json.AsDouble();
}

void ReadJson(const Json& json, std::string& value)
{
    value = json.IsNull() ? std::string() : json.AsString();
}

void ReadJson(const Json& json, Json& value)
{
    // The copy shares the original's place, so a check made on it later still names the file and
    // member.
    value = json;
}

void ReadJson(const Json& json, DateTime& value)
{
    const auto time = DateTime::ParseIso(json.AsString());
    if (!time) {
        json.Fail("expected a date and time");
    }
    value = *time;
}

Json WriteJson(DateTime value)
{
    return value.ToIso();
}

} // namespace engine
