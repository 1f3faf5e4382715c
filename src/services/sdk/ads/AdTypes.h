/*
 * The vocabulary of full-screen ads: how far a load has got, the kind, and a wait's outcome.
 */
#pragma once

namespace services::sdk {

enum class FullscreenAdState { Null, Loading, LoadFailed, Loaded, Used };
enum class VideoAdType { InterNormal, InterColdStart, InterSoftLaunch, InterAdBreak, RewardedAd };
enum class PollFullscreenAdErrorCode { Success, NotRequested, Failed, Timeout };

} // namespace services::sdk
