#pragma once

#include "engine/core/Task.h"

#include <functional>
#include <string>

namespace app {

/// Fetches, at most once a day, the table of what an ad click is worth in each country, and stores the values for the
/// player's country in the preferences.
class CpcDownload {
public:
    /// Looks a value up in the downloaded table.
    using Lookup =
        std::function<float(const std::string& country, const std::string& format, const std::string& platform)>;

    /// The address is the remote configuration's "cpc_data_url". The download goes on across scene loads.
    static void StartIfDue(Lookup lookup);

private:
    static bool needUpdateCPCData();
    static engine::Task<> downloadCPCFile(Lookup lookup);
};

} // namespace app
