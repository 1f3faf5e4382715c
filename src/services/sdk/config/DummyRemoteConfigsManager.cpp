/*
 * Serves remote configuration values from a fixed set of defaults. `Initialize` stores them, `Run`
 * merely stamps the time, and both tell the app service to apply what is there. Texts are
 * converted by the rules of `ConfigValue`, other JSON types directly.
 */
#include "services/sdk/config/DummyRemoteConfigsManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "services/sdk/IMainAppService.h"
#include "services/sdk/config/ConfigValue.h"

#include <cmath>

namespace services::sdk {

void DummyRemoteConfigsManager::CheckApplyLastFetchedConfigs()
{
    _appService.ShouldApplyFetchedConfigs();
}

void DummyRemoteConfigsManager::Initialize(const engine::Json::Object& defaultConfigs)
{
    for (const auto& [key, value] : defaultConfigs) {
        if (!_defaultValues.try_emplace(key, value).second) {
            throw ConfigError(key + ": duplicate remote default");
        }
    }
    // Set before the service is told, so that code it calls finds the manager initialized and the
    // defaults in place.
    _isInitialized = true;
    _appService.ShouldApplyFetchedConfigs();
    CheckApplyLastFetchedConfigs();
}

void DummyRemoteConfigsManager::Run()
{
    _lastFetch = engine::DateTime::UnixNow();
    _appService.ShouldApplyFetchedConfigs();
}

const IConfigValue* DummyRemoteConfigsManager::GetValue(std::string_view key) const
{
    const auto found = _defaultValues.find(key);
    return found != _defaultValues.end() ? &found->second : nullptr;
}

bool DummyRemoteConfigsManager::DefaultValue::BooleanValue() const
{
    // The text "TRUE" is true and the text "1" throws, whereas the number 1 is true like any other
    // number but 0.
    return _rawValue.IsString() ? ConfigValue(_rawValue.AsString()).BooleanValue() : DoubleValue() != 0.0;
}

double DummyRemoteConfigsManager::DefaultValue::DoubleValue() const
{
    if (_rawValue.IsString()) {
        return ConfigValue(_rawValue.AsString()).DoubleValue();
    }
    return _rawValue.IsBool() ? static_cast<double>(_rawValue.AsBool()) : _rawValue.AsDouble();
}

std::int64_t DummyRemoteConfigsManager::DefaultValue::LongValue() const
{
    if (_rawValue.IsString()) {
        return ConfigValue(_rawValue.AsString()).LongValue();
    }
    // Integers skip the detour through `double`, which is exact only up to 53 bits:
    // 9007199254740993 would come back as 9007199254740992. Fractions are rounded, by default to
    // even on a tie, so 2.5 gives 2.
    return _rawValue.IsInteger() ? _rawValue.AsInt64() : std::llrint(DoubleValue());
}

std::string DummyRemoteConfigsManager::DefaultValue::StringValue() const
{
    if (_rawValue.IsBool()) {
        return std::string(engine::BoolText(_rawValue.AsBool()));
    }
    return _rawValue.IsString() ? _rawValue.AsString() : _rawValue.Dump();
}

} // namespace services::sdk
