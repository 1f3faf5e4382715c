/*
 * Downloads a table of ad values when the stored one is missing or more than a day old, and keeps
 * both the table and the values picked from it for this country. StartIfDue asks
 * needUpdateCPCData, which weighs the time in the preferences and the file on disk, and then runs
 * downloadCPCFile as a task. A reply that passes the table check goes to storeTable, which writes
 * the file, the new time and one float per ad format. The stored time links one run to the next: a
 * download that fails does not move it forward.
 */
#include "app/CpcDownload.h"

#include "data/NativeHelper.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "foundation/C.h"
#include "foundation/utils/StoredTime.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/HttpRequest.h"
#include "platform/Preferences.h"
#include "platform/remote/IRemoteConfigSdk.h"
#include "services/tracking/TrackingManager.h"

#include <array>

namespace app {

using engine::DateTime;
using engine::Log;
using platform::Preferences;

namespace {

constexpr std::string_view LastTimeKey = "last_cpc_data_time";
constexpr double HoursBetweenDownloads = 24.0;
constexpr int Tries = 3;
constexpr float PollSeconds = 0.5f;
// Far more than the rows of every country, format and platform take.
constexpr std::size_t LargestTable = 1 << 20;
// Indexed by the number of a platform::ValueSource, so the order must follow that enum; `at`
// throws for a value past the third.
constexpr std::array SourceNames{"StaticValue", "RemoteValue", "DefaultValue"};

struct AdFormat {
    const char* name = nullptr;
    const char* preference = nullptr;
    const char* logPrefix = nullptr;
};

constexpr std::array AdFormats{
    AdFormat{"Banner", "cpc_value_banner_android", "CPC Banner is : "},
    AdFormat{"Interstitial", "cpc_value_interstitial_android", "CPC Interstitial is : "},
    AdFormat{"Rewarded video", "cpc_value_rewarded_video_android", "CPC rewarded video is : "},
};

// Kept in engine::Shared because the download outlives the call to StartIfDue that begins it.
struct Running {
    engine::TaskGroup download;
};

std::filesystem::path tablePath()
{
    return platform::DataFolder::PathOf(C::FilePaths::CPCData);
}

// `table` is only a view of the reply's body, so it must be used up before the request goes away.
// `lookup` is called after the write, once per ad format.
void storeTable(std::string_view table, const CpcDownload::Lookup& lookup)
{
    Log::Info("Writing file at {}", tablePath().string());
    try {
        platform::WriteFile(tablePath(), table);
    } catch (const platform::FileError& error) {
        // The download itself went well: the values then come from the table already on disk, and a missing one makes
        // the next start download again.
        Log::Warning("Error write cpc data file{}", error.what());
    }

    const std::string now = DateTime::Now().ToString();
    Preferences::SetString(LastTimeKey, now);
    Log::Info("Download successfully at {}", now);

    const std::string country = data::NativeHelper::GetCountry();
    Log::Info("Country is : {}", country);
    for (const AdFormat& format : AdFormats) {
        const float value = lookup(country, format.name, "Android");
        Preferences::SetFloat(format.preference, value);
        Log::Info("{}{}", format.logPrefix, value);
    }
}

} // namespace

void CpcDownload::StartIfDue(Lookup lookup)
{
    if (needUpdateCPCData()) {
        engine::Shared<Running>().download.Restart(downloadCPCFile(std::move(lookup)));
    }
}

bool CpcDownload::needUpdateCPCData()
{
    Log::Info(" ---- needUpdateCPCData ----");
    const std::string stamp = Preferences::GetString(LastTimeKey);
    if (stamp.empty()) {
        Log::Info("First time");
        return true;
    }
    std::optional<DateTime> lastTime = DateTime::Parse(stamp);
    if (!lastTime) {
        Log::Info("Can not parse last cpc data download time: '{}' is not a date and time", stamp);
        return true;
    }

    const DateTime now = DateTime::Now();
    // A time that Mend reports as changed is written back, so that the next start reads the mended
    // one.
    if (foundation::StoredTime::Mend(*lastTime, now)) {
        Preferences::SetString(LastTimeKey, lastTime->ToString());
    }
    const double hours = (now - *lastTime).TotalHours();
    Log::Info("Last time download cpc file:{}", lastTime->ToString());
    Log::Info("Delta time: {}", hours);
    std::error_code ignored;
    // With the table on disk, 23.5 hours or exactly 24 give false and 24.1 gives true; without it,
    // any age gives true. The error code keeps `exists` from throwing, and a failed check counts
    // as a missing table.
    return hours > HoursBetweenDownloads || !std::filesystem::exists(tablePath(), ignored);
}

// `lookup` is taken by value so that it lives in the coroutine's frame across each wait. When all
// tries fail, the task ends without touching the table or the preferences.
engine::Task<> CpcDownload::downloadCPCFile(Lookup lookup)
{
    for (int attempt = 0; attempt < Tries; ++attempt) {
        Log::Info("{} time try", attempt);
        const auto address = platform::IRemoteConfigSdk::Instance().GetValue("cpc_data_url");
        Log::Info("Source : {}", SourceNames.at(static_cast<std::size_t>(address.Source())));
        // Only an address that came from the remote config counts; a static or default one uses up
        // the try, as an empty one does.
        if (address.Source() != platform::ValueSource::RemoteValue || address.StringValue().empty()) {
            Log::Info("User has no connection");
            continue;
        }

        Log::Info("User has connection");
        const platform::HttpRequest request({.url = address.StringValue(), .largestReply = LargestTable});
        // Yields to the engine between checks, so the game keeps running while the reply arrives.
        while (!request.IsDone()) {
            Log::Info("Downloading False");
            co_await engine::Seconds(PollSeconds);
        }
        const platform::HttpReply& reply = request.Reply();
        if (!reply.Succeeded()) {
            Log::Warning("Download cpc data file error:{}", reply.error);
        } else if (!services::TrackingManager::IsCPCTable(reply.body)) {
            // A login page or a broken table must not replace the one on disk.
            Log::Warning("Download cpc data file error:the reply is no table of values: {}", reply.BodyExcerpt());
        } else {
            storeTable(reply.body, lookup);
            co_return;
        }
    }
}

} // namespace app
