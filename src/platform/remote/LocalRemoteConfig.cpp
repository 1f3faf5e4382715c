/*
 * Merges values from a local file with the game's defaults into one map of texts, each marked with
 * its source. The constructor loads the file first; SetDefaults then fills the gaps and replaces
 * file values of the wrong type. GetValue only looks up the result.
 */
#include "platform/remote/LocalRemoteConfig.h"

#include "engine/core/Log.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"

namespace platform {

namespace {

std::string textOf(const engine::Json& value)
{
    // A string is kept without the quotes that its JSON form would have; a number or flag becomes
    // its JSON text, such as 5 or true.
    return value.IsString() ? value.AsString() : value.Dump();
}

// Only flags and numbers are checked. For a text default any value will do, since every value is
// held as text.
bool hasTypeOf(const RemoteConfigValue& value, const engine::Json& example)
{
    if (example.IsBool()) {
        return value.TryBoolean().has_value();
    }
    return !example.IsNumber() || value.TryDouble().has_value();
}

} // namespace

std::unique_ptr<IRemoteConfigSdk> IRemoteConfigSdk::MakeLocal()
{
    return std::make_unique<LocalRemoteConfig>();
}

LocalRemoteConfig::LocalRemoteConfig()
{
    try {
        // A missing file reads as an empty object, so the fetch still counts as a success.
        const std::string text = ReadFile(DataFolder::PathOf(FileName)).value_or("{}");
        const engine::Json file = engine::Json::Parse(text, FileName);
        for (const auto& [key, value] : file.Members()) {
            // A null member is passed over, which leaves its key to the default.
            if (!value.IsNull()) {
                _values[key] = {textOf(value), ValueSource::RemoteValue};
            }
        }
    } catch (const std::runtime_error& error) {
        _lastFetch.LastStatus = FetchInfo::Status::Failure;
        engine::Log::Error("[RemoteConfig] {}; using the built-in defaults", error.what());
    }
}

void LocalRemoteConfig::SetDefaults(const engine::Json::Object& defaults)
{
    for (const auto& [key, fallback] : defaults) {
        // A key seen for the first time is created here with the static source, and so goes
        // straight on to take the default. A later call also replaces earlier defaults, but not
        // fitting file values.
        RemoteConfigValue& value = _values[key];
        if (value.Source() == ValueSource::RemoteValue) {
            if (hasTypeOf(value, fallback)) {
                continue;
            }
            engine::Log::Error("[RemoteConfig] {}: {}: expected {}; using the built-in default", FileName, key,
                               fallback.IsBool() ? "true or false" : "a number");
        }
        value = {textOf(fallback), ValueSource::DefaultValue};
    }
}

RemoteConfigValue LocalRemoteConfig::GetValue(std::string_view key) const
{
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : RemoteConfigValue();
}

} // namespace platform
