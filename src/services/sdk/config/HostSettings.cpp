/*
 * Copies the host's settings out of the parsed configuration into one struct. `Read` opens a small
 * view per section and pulls each key through it, so a missing key or a bad value throws on the
 * spot and no half-filled result is returned. Two helpers fill the mediation and registration
 * options, each with one value that can come from the platform instead of the text.
 */
#include "services/sdk/config/HostSettings.h"

#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "services/sdk/config/AppConfigs.h"

namespace services::sdk {

namespace {

/// The values of one section.
struct Section {
    const std::string& Text(std::string_view key) const { return Value(key).StringValue(); }
    bool Flag(std::string_view key) const { return Value(key).BooleanValue(); }
    int Int(std::string_view key) const { return static_cast<int>(Value(key).LongValue()); }
    const ConfigValue& Value(std::string_view key) const { return configs.GetValue(key, name); }

    // A reference to the caller's configuration and a view of a literal: a `Section` is cheap to
    // make, but must not outlive the call to `Read`.
    const AppConfigs& configs;
    std::string_view name;
};

MediationOptions readMediation(const Section& mediation, const Section& adConfig)
{
    MediationOptions options{
        .SdkKey = mediation.Text("Mediation_SDK_key"),
        .EnablePaddingBanner = adConfig.Flag("enable_padding_banner"),
        .UsingAdaptiveBanner = adConfig.Flag("use_adaptive_banner"),
        .BannerAdId = mediation.Text("Mediation_android_banner_ad_id"),
        .InterstitialAdId = mediation.Text("Mediation_android_interstitial_ad_id"),
        .SoftLaunchAdId = mediation.Text("Mediation_android_softlaunch_ad_id"),
        .ColdStartAdId = mediation.Text("Mediation_android_coldstart_ad_id"),
        .AdBreakId = mediation.Text("Mediation_android_adbreak_ad_id"),
        .RewardedAdId = mediation.Text("Mediation_android_rewarded_ad_id"),
        .IsSetUserJourney = mediation.Flag("Mediation_set_user_journey"),
    };
    // The id comes from the stored preferences, not from the text, and is looked up only when the
    // flag asks for it; otherwise the field keeps its default.
    if (options.IsSetUserJourney) {
        options.UserJourneyId = platform::Preferences::GetString("UserIDKey");
    }
    return options;
}

RegistrationOptions readRegistration(const Section& ogs)
{
    // Designated initializers have to follow the order of the fields in `RegistrationOptions`.
    // They are evaluated in that order too, so of several bad keys the topmost is reported.
    RegistrationOptions options{
        .AnalyticsProjectId = ogs.Text("analytics_project_id"),
        .OGSRootAPI = ogs.Text("ogs_root_api"),
        .OGSUsersAPI = ogs.Text("ogs_api_users"),
        .OGSUsername = ogs.Text("ogs_user_name"),
        .OGSPassword = ogs.Text("ogs_password"),
        .MaxRetryCount = ogs.Int("max_retry_count"),
        .TimeToNextRegister = ogs.Int("time_to_next_register"),
    };
    // A password in the platform settings takes precedence. The key must exist in the text all the
    // same, since it has already been read above.
    if (const std::string& password = platform::Settings::Text("ogs_password"); !password.empty()) {
        options.OGSPassword = password;
    }
    return options;
}

} // namespace

HostSettings HostSettings::Read(const AppConfigs& configs)
{
    // Nothing is looked up yet: a missing section shows when the first of its keys is read.
    const Section general{configs, "General"};
    const Section analytics{configs, "Analytics"};
    const Section attribution{configs, "Attribution"};
    const Section mediation{configs, "Mediation"};
    const Section adConfig{configs, "AdConfig"};

    HostSettings settings;
    settings.SocialAppId = analytics.Text("android_social_app_id");
    // The interval is read only when the counter is on, so its key may be absent otherwise. The
    // empty optional then means that nothing is measured.
    if (general.Flag("enable_fps_counter")) {
        settings.FpsUpdateInterval = static_cast<float>(general.Value("fps_update_interval").DoubleValue());
    }
    settings.SessionTimeout = analytics.Int("duration_session_timeout");
    // An empty text gives a list with one empty item, not an empty list.
    settings.AttributionEventNames = attribution.Value("event_names").ListValue();
    settings.AttributionAppToken = attribution.Text("android_app_token");
    settings.AttributionEventTokens = attribution.Value("android_event_tokens").ListValue();
    settings.SetSocialReferrer = attribution.Flag("is_set_social_referrer");
    settings.Mediation = readMediation(mediation, adConfig);
    settings.ShowMediationDebugger = mediation.Flag("Mediation_show_mediation_debugger");
    settings.TestDevices = adConfig.Text("test_devices");
    settings.AutoRunFirstFetch = configs.GetValue("auto_run_first_fetch", "RemoteConfigs").BooleanValue();
    settings.Registration = readRegistration({configs, "OGS"});
    settings.FeedbackEndpoint = configs.GetValue("api_endpoint", "Feedback").StringValue();

    // These switch nothing on this platform, but belong to a complete configuration.
    attribution.Flag("is_use_attribution_purchase");
    // The results are dropped on purpose: the calls matter because they throw when a key is
    // missing or is neither true nor false.
    attribution.Flag("is_log_ad_revenue");
    mediation.Flag("Mediation_set_unified_consent_flow");
    adConfig.Flag("ios_hide_banner_ad_when_app_low_perf");
    return settings;
}

} // namespace services::sdk
