/*
 * Answers the SDK's questions about the device by asking the handset at each call, without keeping
 * anything. The advertising query delivers its result through a callback, the others return
 * theirs.
 */
#include "services/sdk/device/NativeHelper.h"

#include "engine/core/Log.h"
#include "platform/IHandset.h"
#include "platform/Masked.h"

#include <cmath>

namespace services::sdk {

using platform::IHandset;

namespace {

platform::Country country()
{
    // Code and name fall back as a pair, so the two getters cannot mix countries through the
    // default.
    return IHandset::Instance().LocaleCountry().value_or(platform::Country{"US", "United States"});
}

} // namespace

void NativeHelper::AndroidRequestAdvertisingIdentifierAsync::Request(
    const engine::Callback<const std::string&, bool, const std::string&>& callback)
{
    const platform::AdvertisingInfo info = IHandset::Instance().Advertising();
    // The callback is invoked from within `Request`, so whatever it uses must be ready before the
    // call.
    callback(info.Id, info.TrackingEnabled, info.Error);
}

void NativeHelper::RequestIsLimitedAdTracking(const engine::Callback<bool>& callback)
{
    AndroidRequestAdvertisingIdentifierAsync::Request(
        [callback](const std::string& id, bool trackingEnabled, const std::string& error) {
            // The id singles out a device, so it is logged only in masked form.
            engine::Log::Info("advertisingId: {} - trackingEnabled: {} - error: {}", platform::Masked(id),
                              engine::BoolText(trackingEnabled), error);
            // An error counts as limited even if an id came with it.
            callback(!trackingEnabled || !error.empty() || id.empty());
        });
}

float NativeHelper::GetDeviceNativeScale()
{
    return IHandset::Instance().Display().Density;
}

float NativeHelper::GetDeviceScreenSizeHorizontal()
{
    return static_cast<float>(IHandset::Instance().Display().WidthPixels);
}

float NativeHelper::GetDeviceScreenSizeVertical()
{
    return static_cast<float>(IHandset::Instance().Display().HeightPixels);
}

float NativeHelper::GetDeviceScreenDiagonal()
{
    const platform::DisplayMetrics display = IHandset::Instance().Display();
    // Each axis has its own density. 1080 by 2400 pixels at 400 dpi both ways are 2.7 by 6 inches,
    // a diagonal of about 6.58.
    return std::hypot(static_cast<float>(display.WidthPixels) / display.HorizontalDpi,
                      static_cast<float>(display.HeightPixels) / display.VerticalDpi);
}

std::string NativeHelper::GetCountryCode()
{
    return country().Code;
}

std::string NativeHelper::GetCountry()
{
    return country().EnglishName;
}

} // namespace services::sdk
