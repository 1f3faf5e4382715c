#pragma once

#include "engine/core/Task.h"

#include <functional>
#include <string>

namespace app {

/// Fetches, at most once a day, the table of what an ad click is worth in each country, and stores the values for the
/// player's country in the preferences.
class CpcDownload {
public:
    /// The remote configuration's "cpc_data_url", and the name of where that value came from.
    struct Address {
        std::string url;
        std::string source;
    };

    struct Services {
        std::function<Address()> address;
        /// Looks a value up in the downloaded table.
        std::function<float(const std::string& country, const std::string& format, const std::string& platform)> value;
    };

    /// The download goes on across scene loads.
    static void StartIfDue(Services services);

private:
    static bool needUpdateCPCData();
    static engine::Task<> downloadCPCFile(Services services);
};

} // namespace app
