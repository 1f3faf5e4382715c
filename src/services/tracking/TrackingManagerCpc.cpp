/*
 * Looks up what an ad click is worth in a CSV file from the data folder, with a default for
 * whatever is not found. The first lookup reads the file into a shared map, which later ones
 * search. `IsCPCTable` applies the same column and price rules to a text without touching that
 * map.
 */
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "foundation/C.h"
#include "foundation/utils/CSVReader.h"
#include "foundation/utils/StringHelper.h"
#include "platform/DataFolder.h"
#include "platform/GuardedFile.h"
#include "services/tracking/TrackingManager.h"

#include <cmath>

namespace services {

using foundation::CSVReader;

namespace {

constexpr float DefaultCpc = 0.01f;
constexpr std::array RowNames{"Format", "Country", "Platform", "CPC (USD)"};

/// Values by format, country and platform, joined. It stays empty until a usable table has been read.
struct CpcTable {
    std::map<std::string, std::string> values;
};

// Gives a cell as text, whichever type the reader chose for it; a missing column gives an empty
// string.
std::string cell(const CSVReader::Row& row, std::size_t column)
{
    const auto found = row.find(RowNames.at(column));
    return found == row.end() ? "" : std::visit([](auto& value) { return fmt::format("{}", value); }, found->second);
}

// Looks at the first row only; a text with no rows fails.
bool hasColumns(const std::vector<CSVReader::Row>& rows)
{
    return !rows.empty() && std::ranges::all_of(RowNames, [&](const char* name) { return rows[0].contains(name); });
}

void load(CpcTable& table)
{
    // What is not even a file is kept aside, once; a text that is no table gives the default values.
    platform::GuardedFile(platform::DataFolder::PathOf(C::FilePaths::CPCData)).Read([&](const std::string& text) {
        const std::vector<CSVReader::Row> rows = CSVReader::Read(text);
        if (!hasColumns(rows)) {
            return;
        }
        engine::Log::Info("---- CSV reader ----");
        for (const CSVReader::Row& row : rows) {
            // The key joins format, country and platform in the order in which `GetCPCByCountry`
            // searches; of rows with the same key, the last one wins.
            table.values[cell(row, 0) + cell(row, 1) + cell(row, 2)] = cell(row, 3);
        }
    });
}

} // namespace

float TrackingManager::GetCPCByCountry(Text country, Text adFormat, Text platform)
{
    auto& table = engine::Shared<CpcTable>();
    // While the map is empty, each call tries the file again, so a table that arrives later is
    // still picked up; a filled map is not reread.
    if (table.values.empty()) {
        engine::Guarded([&] { load(table); });
    }
    const auto found = table.values.find(adFormat + country + platform);
    return found == table.values.end() ? DefaultCpc : PriceStringToFloat(found->second, DefaultCpc);
}

bool TrackingManager::IsCPCTable(std::string_view text)
{
    // Works as a marker because prices below 0 are refused, so -1 can come back only as the
    // default.
    constexpr float NoPrice = -1.0f;
    const std::vector<CSVReader::Row> rows = CSVReader::Read(text);
    return hasColumns(rows) && std::ranges::all_of(rows, [](const CSVReader::Row& row) {
               return PriceStringToFloat(cell(row, 3), NoPrice) != NoPrice;
           });
}

float TrackingManager::PriceStringToFloat(std::string_view text, float defaultValue)
{
    using namespace foundation::StringHelper;
    // Commas are dropped as thousands separators: "1,234.5" gives 1234.5. The default is returned
    // unchecked, which lets `IsCPCTable` pass a negative one.
    const std::optional<float> price = TryParse<float>(ReplaceAll(text, ",", ""));
    return price && std::isfinite(*price) && *price >= 0.0f ? *price : defaultValue;
}

} // namespace services
