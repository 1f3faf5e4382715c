/*
 * Prepares the remote-configuration SDK and copies its values to where the game reads them.
 * `Initialize` sets the defaults and waits for the dependency check, whose callback decides
 * whether the service is ready. `FetchData` then fills the ad data and the preferences, hands the
 * ad data to the one registered callback and raises success last. The getters by key ask the SDK
 * directly and do not look at the ready flag.
 */
#include "services/remote/RemoteConfigService.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "foundation/C.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/remote/IRemoteConfigSdk.h"

namespace services {

using platform::IRemoteConfigSdk;
using platform::Preferences;

namespace {

// Compared with the summed frame times, so it limits the wait and not the check itself.
constexpr float InitTimeout = 10.0f;

// Reads a number and rounds it to a whole one, as the preferences store integers: 12.6 becomes 13.
int roundedValue(std::string_view key)
{
    return engine::RoundToInt(static_cast<float>(IRemoteConfigSdk::Instance().GetValue(key).DoubleValue()));
}

} // namespace

engine::Task<> RemoteConfigService::Initialize()
{
    start();
    // A check that succeeds inside `start` costs no frame. Running out of time is no error here:
    // the method returns with the service not ready, and a later callback can still make it so.
    for (float waited = 0.0f; !_isInited && waited < InitTimeout; waited += engine::Time::Delta()) {
        co_await engine::NextFrame();
    }
}

void RemoteConfigService::FetchData()
{
    if (_isInited) {
        // Comes before the event, so that handlers find the new values in place.
        updateData();
        OnFetchSuccess.Raise();
    }
}

std::int64_t RemoteConfigService::GetIntByKey(std::string_view key) const
{
    return IRemoteConfigSdk::Instance().GetValue(key).LongValue();
}

std::string RemoteConfigService::GetStringByKey(std::string_view key) const
{
    return IRemoteConfigSdk::Instance().GetValue(key).StringValue();
}

bool RemoteConfigService::GetBooleanByKey(std::string_view key) const
{
    return IRemoteConfigSdk::Instance().GetValue(key).BooleanValue();
}

void RemoteConfigService::SetUpdateAdsDataCallback(engine::Callback<const AdConfigurationData&> callback)
{
    // Holds one callback; a later call replaces it.
    _onUpdateAdsData = std::move(callback);
}

void RemoteConfigService::start()
{
    // Must precede the check, whose callback may set the flag.
    _isInited = false;
    // Covers every key that `updateData` reads, so each has a value even if the remote side sets
    // none. A key added there needs its default here.
    IRemoteConfigSdk::Instance().SetDefaults({
        {"cpc_data_url", platform::Settings::Text("cpc_data_url")},
        {"game_mode", 0},
        {"is_show_banner_action_phase", false},
        {"sorvit_banner_id_android", ""},
        {"sorvit_interstitial_id_android", ""},
        {"sorvit_reward_id_android", ""},
        {"use_padding_banner_android", false},
        {"padding_banner_x_value_android", 0},
        {"padding_banner_y_value_android", 0},
        {"reward_ads_amount_android", C::GameConfig::RewardAdsAmount},
    });
    // The callback holds `this`, so the service must still exist when the answer comes.
    IRemoteConfigSdk::Instance().CheckDependencies([this](platform::DependencyStatus status) {
        _isInited = status == platform::DependencyStatus::Available;
        if (!_isInited) {
            engine::Log::Error("The remote configuration is not available (status {})", static_cast<int>(status));
        }
    });
}

void RemoteConfigService::updateData()
{
    _adConfigurationData = {.Sorvit_Banner_AUID = GetStringByKey("sorvit_banner_id_android"),
                            .Sorvit_Interstitial_AUID = GetStringByKey("sorvit_interstitial_id_android"),
                            .Sorvit_Rewarded_AUID = GetStringByKey("sorvit_reward_id_android")};
    // Stored without the platform suffix of the configuration key, and as 1 or 0.
    Preferences::SetInt("use_padding_banner", GetBooleanByKey("use_padding_banner_android") ? 1 : 0);
    Preferences::SetInt("padding_banner_x_value", roundedValue("padding_banner_x_value_android"));
    Preferences::SetInt("padding_banner_Y_value", roundedValue("padding_banner_y_value_android"));
    Preferences::SetInt(C::PlayerPrefKeys::RewardAdsAmount, roundedValue("reward_ads_amount_android"));
    Preferences::Save();
    // Called after the save, so the receiver can already read the new preferences. The optional
    // was filled above and is never empty here.
    _onUpdateAdsData(*_adConfigurationData);
}

} // namespace services
