/*
 * Starts the SDK host on an altered copy of the shipped configuration and reads back the journals
 * that the local services leave in the data folder. `StartHost` writes the copy to a separate
 * resources folder and makes that the resource root only while the host initialises. The readers
 * all go through `Journal`, which parses the file afresh on each call, so they see what has been
 * written up to then.
 */
#include "support/SdkTest.h"

#include "engine/core/Resources.h"
#include "engine/scene/Object.h"
#include "platform/Files.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/analytics/LocalAttribution.h"
#include "services/sdk/OrvaneApp.h"
#include "services/sdk/config/AppConfigs.h"

#include <sstream>

using engine::Json;
using engine::Resources;
using platform::LocalAnalytics;
using services::sdk::AppConfigs;
using services::sdk::OrvaneApp;

OrvaneApp& SdkTest::StartHost(const ConfigChanges& changes)
{
    std::string text;
    std::istringstream shipped(Resources::Read(AppConfigs::ResourceName));
    for (std::string line; std::getline(shipped, line);) {
        // The key is the text before " =", so "key = value" is looked up as "key". A change whose
        // key is not in the shipped file has no effect, and a removed key leaves an empty line.
        if (const auto change = changes.find(line.substr(0, line.find(" ="))); change != changes.end()) {
            line = change->second ? change->first + "=" + *change->second : "";
        }
        text += line + '\n';
    }
    platform::WriteFile(_resources.Path() / AppConfigs::ResourceName, text);

    // The previous root is put back after `Initialize`, so later resource reads find the shipped
    // files again.
    const std::filesystem::path root = Resources::Root();
    Resources::SetRoot(_resources.Path());
    auto& host = engine::Object::Create("OrvaneApp").Add<OrvaneApp>();
    host.GetObject().KeepAcrossLoads();
    host.Initialize();
    Resources::SetRoot(root);
    return host;
}

std::vector<Json> SdkTest::Journal(std::string_view fileName, std::string_view member) const
{
    std::vector<Json> entries;
    // A missing file reads as empty text and gives no entries.
    std::istringstream file(FileText(fileName).value_or(""));
    for (std::string line; std::getline(file, line);) {
        if (const Json entry = Json::Parse(line); entry.Find(member)) {
            entries.push_back(entry);
        }
    }
    return entries;
}

SdkTest::Names SdkTest::AnalyticsEvents() const
{
    return eventsOf(LocalAnalytics::FileName);
}

SdkTest::Names SdkTest::AttributionEvents() const
{
    return eventsOf(platform::LocalAttribution::FileName);
}

SdkTest::Names SdkTest::UserProperties() const
{
    Names properties;
    for (const Json& entry : Journal(LocalAnalytics::FileName, "user_property")) {
        properties.push_back(entry.At("user_property").AsString() + "=" + entry.At("value").AsString());
    }
    return properties;
}

std::string SdkTest::ParametersOf(std::string_view eventName) const
{
    std::string parameters;
    for (const Json& entry : Journal(LocalAnalytics::FileName, "event")) {
        if (entry.At("event").AsString() == eventName) {
            // Later entries overwrite earlier ones, so the last match wins; with no match the
            // result stays empty.
            parameters = entry.At("parameters").Dump();
        }
    }
    return parameters;
}

SdkTest::Names SdkTest::eventsOf(std::string_view fileName) const
{
    Names names;
    for (const Json& entry : Journal(fileName, "event")) {
        names.push_back(entry.At("event").AsString());
    }
    return names;
}
