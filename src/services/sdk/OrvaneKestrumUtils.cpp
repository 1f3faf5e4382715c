/*
 * Small helpers for the rest of the SDK: choosing a banner height from the screen, reading the
 * order id out of a store receipt, starting the analytics SDK, and tagging a user. They keep no
 * state of their own and work through the singletons of the platform layer.
 */
#include "services/sdk/OrvaneKestrumUtils.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/analytics/ICrashReporter.h"
#include "services/sdk/IMainAppService.h"
#include "services/sdk/device/NativeHelper.h"

namespace services::sdk {

using engine::Json;
using platform::IAnalyticsSdk;

int OrvaneKestrumUtils::DefaultBannerHeight()
{
    constexpr int SmallBelow = 400;
    constexpr int LargeFrom = 720;

    // Pixels over scale, rounded up: 1920 pixels at scale 3 make 640, which is medium.
    const int height =
        engine::CeilToInt(NativeHelper::GetDeviceScreenSizeVertical() / NativeHelper::GetDeviceNativeScale());
    if (height < SmallBelow) {
        return BANNER_AD_HEIGHT_ANDROID_SMALL;
    }
    // Height alone is not enough: a screen 800 high but 6.1 inches across still gets the medium
    // banner.
    const bool isLarge = height >= LargeFrom && NativeHelper::GetDeviceScreenDiagonal() >= TabletDiagonal;
    return isLarge ? BANNER_AD_HEIGHT_ANDROID_LARGE : BANNER_AD_HEIGHT_ANDROID_MEDIUM;
}

std::string OrvaneKestrumUtils::GetIAPProductTransactionId(const std::string& receipt, const std::string& transactionId)
{
    try {
        // Each layer is a JSON text inside a member of the one before.
        std::string text = receipt;
        // Each pass replaces the text with the member it found, so the order of the names is the
        // order of nesting.
        for (const char* member : {"Payload", "json", "orderId"}) {
            text = Json::Parse(text).At(member).AsString();
        }
        return text;
    } catch (const engine::JsonError&) {
        return transactionId;
    }
}

void OrvaneKestrumUtils::InitAnalyticsSdk(IMainAppService& appService, engine::Callback<> callback)
{
    const engine::Ref host(appService);
    IAnalyticsSdk::Instance().CheckDependencies([host, callback](platform::DependencyStatus status) {
        // The answer can come after the host has gone, hence the Ref and this test.
        if (!host || status != platform::DependencyStatus::Available) {
            return;
        }
        host->RunOnMainThread([callback] {
            IAnalyticsSdk::Instance().SetCollectionEnabled(true);
            engine::Log::Info("[OrvaneApp] The analytics SDK is ready");
            callback();
        });
    });
}

void OrvaneKestrumUtils::SetAnalyticsUserId(const std::string& userId)
{
    IAnalyticsSdk::Instance().SetUserId(userId);
    platform::ICrashReporter::Instance().SetUserId(userId);
}

} // namespace services::sdk
